#include "runtime/platform/Loopback.h"

#include <gtest/gtest.h>

namespace {

TEST(Loopback, NamesTheLoopbackHostsOnly) {
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.10.0.3", true},
        {"127.255.255.255", true},
        {"[::1]", true},
        {"::1", true},
        {"127.0.0.256", false},
        {"127.0.0", false},
        {"127.0.0.1.5", false},
        {"127..0.1", false},
        {"127.0.0.1.", false},
        {"127.0.0.0001", false},
        {"128.0.0.1", false},
        {"127.0.0.1.example.org", false},
        {"localhost.", false},
        {"[::2]", false},
        {"10.0.0.1", false},
        {"", false},
        {"127.0.0.-1", false},
        {"127.0.0.1a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::Loopback::IsHost(c.host), c.loopback) << c.host;
}

}  // namespace
