#include "runtime/platform/java/JavaMethod.h"

#include "runtime/platform/java/JavaException.h"

namespace rt::java {

Value JavaMethod::Invoke(const std::string& owner, const std::string& name,
                         const Args& args) const {
    bool fits = parameters.size() == args.size();
    for (size_t i = 0; fits && i < args.size(); ++i)
        fits = Fits(parameters[i], args[i]);
    if (!fits)
        throw JavaException(
            "java.lang.NoSuchMethodError",
            owner + "." + name + ParameterList(parameters) + " called with " + ArgumentList(args));
    return code ? code(args) : Value{};
}

}  // namespace rt::java
