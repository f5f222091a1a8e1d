#pragma once

#include <string>
#include <typeinfo>

namespace rt {

// A readable, unambiguous name of a type at run time ("int", "std::string",
// "velmora::NotNetArgs"). Distinct types never print alike.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// The name of a handler signature taking Args..., e.g. "void(int, std::string)".
template <class... Args>
std::string SignatureName() {
    std::string name = "void(";
    bool first = true;
    ((name += (first ? "" : ", ") + TypeName<Args>(), first = false), ...);
    return name + ")";
}

}  // namespace rt
