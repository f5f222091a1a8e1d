#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The MD5 digest (RFC 1321) of a byte string. For checksums and keys the
// app's protocols fix, not for anything that needs a secure hash. Throws
// std::runtime_error when the hashing library cannot be loaded.
class Md5 {
public:
    static std::array<uint8_t, 16> Digest(std::string_view bytes);
    enum class Case { Upper, Lower };
    // The digest as 32 hexadecimal digits, no separators.
    static std::string Hex(std::string_view bytes, Case letterCase = Case::Upper);
};

}  // namespace rt
