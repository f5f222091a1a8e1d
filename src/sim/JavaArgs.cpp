/*
 * Turns the variant values of a Java call into plain C++ values for the handlers, and into text
 * for the call log.
 */
#include "sim/JavaArgs.h"

namespace sim {

rt::java::Object JavaArgs::ObjectAt(const rt::java::Args& args, size_t index) {
    // An index past the end throws from at(), while a value of another type gives a null object.
    const auto* object = std::get_if<rt::java::ObjectRef>(&args.at(index));
    return rt::java::Object(object ? *object : nullptr);
}

std::string JavaArgs::StringAt(const rt::java::Args& args, size_t index) {
    const auto* text = std::get_if<std::string>(&args.at(index));
    return text ? *text : std::string();
}

std::string JavaArgs::Describe(const rt::java::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool case must stay ahead of the last branch: to_string would turn true into
            // "1". That branch takes the numeric types, so a new non-numeric type in Value needs a
            // case of its own.
            if constexpr (std::is_same_v<V, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, rt::java::ObjectRef>)
                return v ? v->ClassName() : "null";
            else if constexpr (std::is_same_v<V, rt::java::Runnable>)
                return "java.lang.Runnable";
            else
                return std::to_string(v);
        },
        value);
}

}  // namespace sim
