#include "sim/GuestTokens.h"

#include <gtest/gtest.h>

namespace {

TEST(GuestTokens, OnlyATokenIssuedHereForThatUserVerifies) {
    std::string token = sim::GuestTokens::Issue("guest-1");
    EXPECT_TRUE(sim::GuestTokens::Verify("guest-1", token));
    EXPECT_NE(sim::GuestTokens::Issue("guest-1"), token) << "each token has its own nonce";
    EXPECT_FALSE(sim::GuestTokens::Verify("guest-2", token));
    std::string tampered = token;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    for (const std::string& bad :
         {tampered, token.substr(0, token.size() - 1), token + "0", std::string(""),
          std::string("."), std::string("0123456789abcdef."), token.substr(17)})
        EXPECT_FALSE(sim::GuestTokens::Verify("guest-1", bad)) << bad;
}

}  // namespace
