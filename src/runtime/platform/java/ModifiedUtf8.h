#pragma once

#include <string>

namespace rt::java {

// Java's modified UTF-8, the form JNI takes and gives texts in: NUL is two
// bytes (C0 80) and a character beyond U+FFFF is its UTF-16 surrogate pair,
// three bytes each. Valid UTF-8 goes there and back byte-exact. Texts from
// a VM may also carry such a character as one four-byte sequence (Android's
// runtime does). A byte that is not valid UTF-8, and a lone surrogate coming
// from Java, become U+FFFD, as Java's own decoders do.
class ModifiedUtf8 {
public:
    static std::string FromUtf8(const std::string& utf8);
    static std::string ToUtf8(const std::string& modified);
};

}  // namespace rt::java
