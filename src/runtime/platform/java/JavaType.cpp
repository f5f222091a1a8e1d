#include "runtime/platform/java/JavaType.h"

namespace rt::java {

const char* JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Boolean:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Long:
            return "long";
        case JavaType::Float:
            return "float";
        case JavaType::Double:
            return "double";
        case JavaType::String:
            return "String";
        case JavaType::Object:
            return "Object";
        case JavaType::Runnable:
            return "Runnable";
    }
    return "?";
}

bool Fits(JavaType type, const Value& value) {
    bool null = std::holds_alternative<std::monostate>(value);
    switch (type) {
        case JavaType::Boolean:
            return std::holds_alternative<bool>(value);
        case JavaType::Int:
            return std::holds_alternative<int32_t>(value);
        case JavaType::Long:
            return std::holds_alternative<int64_t>(value);
        case JavaType::Float:
            return std::holds_alternative<float>(value);
        case JavaType::Double:
            return std::holds_alternative<double>(value);
        case JavaType::String:
            return null || std::holds_alternative<std::string>(value);
        case JavaType::Object:
            return null || std::holds_alternative<ObjectRef>(value);
        case JavaType::Runnable:
            return null || std::holds_alternative<Runnable>(value);
    }
    return false;
}

std::string ParameterList(const std::vector<JavaType>& types) {
    std::string list = "(";
    for (size_t i = 0; i < types.size(); ++i)
        list += (i ? ", " : "") + std::string(JavaTypeName(types[i]));
    return list + ")";
}

std::string ArgumentList(const Args& args) {
    std::string list = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name =
            std::holds_alternative<std::monostate>(args[i]) ? "null" : TypeName(args[i]);
        list += (i ? ", " : "") + name;
    }
    return list + ")";
}

}  // namespace rt::java
