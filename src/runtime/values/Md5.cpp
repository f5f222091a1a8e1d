#include "runtime/values/Md5.h"

#include "runtime/values/NettleLibrary.h"

namespace rt {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
    static_assert(MD5_DIGEST_SIZE == 16);
    const NettleLibrary& nettle = NettleLibrary::Required();
    md5_ctx context;
    nettle.md5Init(&context);
    nettle.md5Update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    std::array<uint8_t, 16> digest{};
    nettle.md5Digest(&context, digest.size(), digest.data());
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
