#include "runtime/platform/java/Value.h"

#include "runtime/platform/java/JavaException.h"

namespace rt::java {

std::string TypeName(const Value& value) {
    switch (value.index()) {
        case 0:
            return "void";
        case 1:
            return "boolean";
        case 2:
            return "int";
        case 3:
            return "long";
        case 4:
            return "float";
        case 5:
            return "double";
        case 6:
            return "String";
        case 7:
            return std::get<ObjectRef>(value)->ClassName();
        case 8:
            return "java.lang.Runnable";
    }
    return "unknown";
}

namespace {
[[noreturn]] void Mismatch(const Value& value, const std::string& what, const char* wanted) {
    throw JavaException("java.lang.ClassCastException",
                        what + " gave " + TypeName(value) + ", not " + wanted);
}
}  // namespace

bool ToBool(const Value& value, const std::string& what) {
    if (const bool* b = std::get_if<bool>(&value))
        return *b;
    Mismatch(value, what, "boolean");
}

int32_t ToInt(const Value& value, const std::string& what) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
        return *i;
    Mismatch(value, what, "int");
}

int64_t ToLong(const Value& value, const std::string& what) {
    if (const int64_t* l = std::get_if<int64_t>(&value))
        return *l;
    if (const int32_t* i = std::get_if<int32_t>(&value))
        return *i;
    Mismatch(value, what, "long");
}

std::string ToString(const Value& value, const std::string& what) {
    if (const std::string* s = std::get_if<std::string>(&value))
        return *s;
    if (std::holds_alternative<std::monostate>(value))
        return {};
    Mismatch(value, what, "String");
}

ObjectRef ToObjectRef(const Value& value, const std::string& what) {
    if (const ObjectRef* o = std::get_if<ObjectRef>(&value))
        return *o;
    if (std::holds_alternative<std::monostate>(value))
        return nullptr;
    Mismatch(value, what, "an object");
}

}  // namespace rt::java
