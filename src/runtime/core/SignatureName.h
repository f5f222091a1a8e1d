#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace rt {

// A readable, unambiguous name of a type at run time ("int", "std::string",
// "velmora::NotNetArgs"). Distinct types never print alike.
std::string TypeName(const std::type_info& type);

// Keeps the const, volatile and reference qualifiers that typeid drops, so
// that "int", "int const" and "int const&" stay apart.
template <class T>
std::string TypeName() {
    using Referred = std::remove_reference_t<T>;
    std::string name = TypeName(typeid(std::remove_cv_t<Referred>));
    if constexpr (std::is_const_v<Referred>)
        name += " const";
    if constexpr (std::is_volatile_v<Referred>)
        name += " volatile";
    if constexpr (std::is_lvalue_reference_v<T>)
        name += "&";
    if constexpr (std::is_rvalue_reference_v<T>)
        name += "&&";
    return name;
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
