#pragma once

#include <string>
#include <string_view>

namespace sim {

// Guest login tokens of the simulated host SDK: a random nonce and an
// HMAC-SHA256 over the user id and the nonce, under a key made at the first
// use in this process. The key never leaves the process, so only tokens
// issued here, for that user, verify. Safe from any thread.
class GuestTokens {
public:
    static std::string Issue(std::string_view userId);
    static bool Verify(std::string_view userId, std::string_view token);
};

}  // namespace sim
