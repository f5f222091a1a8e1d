/*
 * Issues and checks tokens made of 16 hex digits of nonce, a dot and 64 hex digits of signature,
 * 81 characters in all. Issue signs the user id with a fresh nonce; Verify takes the nonce from
 * the token, signs again and compares. Nothing is stored per token, so a token verifies as long as
 * the process and its key live.
 */
#include "sim/GuestTokens.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "runtime/values/NettleLibrary.h"

namespace sim {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 8;

// Bytes from the system's random source; false when it gave none.
bool RandomBytes(unsigned char* bytes, size_t count) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the whole buffer is filled.
    while (count > 0) {
        const ssize_t got = getrandom(bytes, count, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        count -= static_cast<size_t>(got);
    }
    return true;
}

const std::array<unsigned char, kKeyBytes>& Key() {
    // The language initialises this static once, even with several threads arriving together; if
    // it throws, the next call tries again.
    static const std::array<unsigned char, kKeyBytes> key = [] {
        std::array<unsigned char, kKeyBytes> made{};
        if (!RandomBytes(made.data(), made.size()))
            throw std::runtime_error("no random bytes for the guest token key");
        return made;
    }();
    return key;
}

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xf];
    }
    return text;
}

std::string Signature(std::string_view userId, std::string_view nonce) {
    std::string message;
    // Both callers pass a nonce of exactly 16 characters, so the split between user id and nonce
    // stays unambiguous even if the id contains "|".
    message.append(userId).append("|").append(nonce);
    const auto& key = Key();
    const rt::NettleLibrary& nettle = rt::NettleLibrary::Required();
    hmac_sha256_ctx context;
    nettle.hmacSha256SetKey(&context, key.size(), key.data());
    nettle.hmacSha256Update(&context, message.size(),
                            reinterpret_cast<const uint8_t*>(message.data()));
    std::array<unsigned char, SHA256_DIGEST_SIZE> mac{};
    nettle.hmacSha256Digest(&context, mac.size(), mac.data());
    return Hex(mac.data(), mac.size());
}

}  // namespace

std::string GuestTokens::Issue(std::string_view userId) {
    std::array<unsigned char, kNonceBytes> nonce{};
    if (!RandomBytes(nonce.data(), nonce.size()))
        throw std::runtime_error("no random bytes for a guest token");
    std::string nonceText = Hex(nonce.data(), nonce.size());
    return nonceText + "." + Signature(userId, nonceText);
}

bool GuestTokens::Verify(std::string_view userId, std::string_view token) {
    size_t dot = token.find('.');
    // A token without a dot gives npos, which fails here too, so both substr calls below stay in
    // range.
    if (dot != kNonceBytes * 2)
        return false;
    std::string_view nonce = token.substr(0, dot);
    std::string_view given = token.substr(dot + 1);
    std::string expected = Signature(userId, nonce);
    // The sizes are compared first because memeqlSec reads expected.size() bytes from both sides.
    // Its running time does not tell where the texts differ.
    return given.size() == expected.size() &&
           rt::NettleLibrary::Required().memeqlSec(given.data(), expected.data(),
                                                   expected.size()) != 0;
}

}  // namespace sim
