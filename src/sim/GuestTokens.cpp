#include "sim/GuestTokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace sim {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 8;

const std::array<unsigned char, kKeyBytes>& Key() {
    static const std::array<unsigned char, kKeyBytes> key = [] {
        std::array<unsigned char, kKeyBytes> made{};
        if (RAND_bytes(made.data(), static_cast<int>(made.size())) != 1)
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
    message.append(userId).append("|").append(nonce);
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    const auto& key = Key();
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(),
         &length);
    return Hex(mac.data(), length);
}

}  // namespace

std::string GuestTokens::Issue(std::string_view userId) {
    std::array<unsigned char, kNonceBytes> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1)
        throw std::runtime_error("no random bytes for a guest token");
    std::string nonceText = Hex(nonce.data(), nonce.size());
    return nonceText + "." + Signature(userId, nonceText);
}

bool GuestTokens::Verify(std::string_view userId, std::string_view token) {
    size_t dot = token.find('.');
    if (dot != kNonceBytes * 2)
        return false;
    std::string_view nonce = token.substr(0, dot);
    std::string_view given = token.substr(dot + 1);
    std::string expected = Signature(userId, nonce);
    return given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace sim
