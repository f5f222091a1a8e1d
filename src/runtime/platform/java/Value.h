#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/platform/java/ObjectHandle.h"
#include "runtime/platform/java/Runnable.h"

namespace rt::java {

using ObjectRef = std::shared_ptr<ObjectHandle>;

// One argument or result of a Java call: nothing (void, or a null object),
// boolean, int, long, float, double, String, an object, or a runnable.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                           ObjectRef, Runnable>;
using Args = std::vector<Value>;

// The Java name of the value's type ("boolean", "int", "long", "String", ...).
std::string TypeName(const Value& value);

// The argument conversions of the call templates. Each C++ type maps to one
// Java type: int32_t is an int, int64_t a long; other integer types do not
// convert, so that a call cannot pick a Java type by accident.
inline Value ToValue(bool value) {
    return Value(value);
}
inline Value ToValue(int32_t value) {
    return Value(value);
}
inline Value ToValue(int64_t value) {
    return Value(value);
}
inline Value ToValue(float value) {
    return Value(value);
}
inline Value ToValue(double value) {
    return Value(value);
}
inline Value ToValue(const char* value) {
    return Value(std::string(value));
}
inline Value ToValue(std::string value) {
    return Value(std::move(value));
}
// An absent text is Java null.
inline Value ToValue(const std::optional<std::string>& value) {
    return value ? Value(*value) : Value(std::monostate{});
}
inline Value ToValue(const Runnable& value) {
    return Value(value);
}
inline Value ToValue(const ObjectRef& value) {
    return value ? Value(value) : Value(std::monostate{});
}
template <class T>
Value ToValue(T) = delete;

// Reads a result as the type the caller asked for; a result of another
// type raises JavaException, naming `what` (the method or field). A null
// String reads as the empty text.
bool ToBool(const Value& value, const std::string& what);
int32_t ToInt(const Value& value, const std::string& what);
int64_t ToLong(const Value& value, const std::string& what);
std::string ToString(const Value& value, const std::string& what);
ObjectRef ToObjectRef(const Value& value, const std::string& what);

}  // namespace rt::java
