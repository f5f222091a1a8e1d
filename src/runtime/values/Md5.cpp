#include "runtime/values/Md5.h"

#include <nettle/md5.h>

namespace rt {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
    static_assert(MD5_DIGEST_SIZE == 16);
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    std::array<uint8_t, 16> digest{};
    md5_digest(&context, digest.size(), digest.data());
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
