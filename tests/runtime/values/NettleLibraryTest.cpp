/*
 * Checks that Nettle's functions are loaded at run time, that a failed load says what was absent,
 * and that the loaded functions compute a known HMAC. The context must be keyed first, then fed
 * data, then asked for the digest.
 */
#include "runtime/values/NettleLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NettleLibraryTest, AMissingLibraryOrFunctionIsNamed) {
    struct Case {
        const char* file;
        const char* said;
    };
    // The second file is the C maths library, which can be opened but lacks the hash function, so
    // the failure comes from the symbol lookup.
    for (const Case& c : {Case{"libnettle-not-here.so.8", "libnettle-not-here.so.8"},
                          Case{"libm.so.6", "libm.so.6 has no nettle_md5_init"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(rt::NettleLibrary::Open(c.file, &error), nullptr);
        EXPECT_NE(error.find("Nettle could not be loaded"), std::string::npos) << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

// RFC 4231, test case 2: the loaded functions are the library's own.
TEST(NettleLibraryTest, HmacSha256MatchesTheReferenceAndComparesExactly) {
    const rt::NettleLibrary& nettle = rt::NettleLibrary::Required();
    const std::string key = "Jefe";
    const std::string data = "what do ya want for nothing?";
    hmac_sha256_ctx context;
    nettle.hmacSha256SetKey(&context, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
    nettle.hmacSha256Update(&context, data.size(), reinterpret_cast<const uint8_t*>(data.data()));
    uint8_t mac[SHA256_DIGEST_SIZE];
    nettle.hmacSha256Digest(&context, sizeof mac, mac);
    std::string hex;
    for (uint8_t b : mac)
        hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
    EXPECT_EQ(hex, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Nonzero means equal here, the opposite of memcmp.
    EXPECT_NE(nettle.memeqlSec("abcd", "abcd", 4), 0);
    EXPECT_EQ(nettle.memeqlSec("abcd", "abce", 4), 0);
}

}  // namespace
