/*
 * Names are demangled through the C++ ABI, then the standard library's long spellings are
 * shortened.
 */
#include "runtime/core/SignatureName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rt {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Must come before the shorter replacement, which would strip the prefix this pattern needs to
    // match.
    ReplaceAll(name,
               "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
               "std::string");
    ReplaceAll(name, "std::__cxx11::", "std::");
    return name;
}

}  // namespace rt
