#pragma once

#include <string>
#include <vector>

#include "runtime/platform/java/Value.h"

namespace rt::java {

// A parameter type of a method of the in-process machine. A null value
// fits String, Object and Runnable, as in Java.
enum class JavaType { Boolean, Int, Long, Float, Double, String, Object, Runnable };

const char* JavaTypeName(JavaType type);
bool Fits(JavaType type, const Value& value);
// "(Object, int, String)".
std::string ParameterList(const std::vector<JavaType>& types);
std::string ArgumentList(const Args& args);

}  // namespace rt::java
