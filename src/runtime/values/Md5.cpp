#include "runtime/values/Md5.h"

#include <openssl/evp.h>

#include "runtime/core/Errors.h"

namespace rt {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    // The one-shot call owns and frees its context itself.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw Error("MD5 is not available from the crypto library.");
    }
    return digest;
}

std::string Md5::Hex(std::string_view bytes, Case letterCase) {
    const char* alphabet = letterCase == Case::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : Digest(bytes)) {
        out += alphabet[b >> 4];
        out += alphabet[b & 15];
    }
    return out;
}

}  // namespace rt
