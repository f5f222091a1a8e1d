#include "runtime/platform/Loopback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

namespace {

TEST(Loopback, NamesTheLoopbackHostsOnly) {
    struct Case {
        const char* host;
        bool loopback;
    };
    // A name that only begins like a loopback address must be refused: 127.0.0.1.example.org is an
    // ordinary name that DNS may send anywhere.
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

// The addresses a connection is actually made to, as the resolver or a
// proxy setting gives them.
TEST(Loopback, NamesTheLoopbackAddressesOnly) {
    struct Case {
        const char* address;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1", true},
        {"127.255.255.254", true},
        {"::1", true},
        {"::ffff:127.0.0.1", true},
        {"::ffff:10.9.8.7", false},
        {"10.9.8.7", false},
        {"0.0.0.0", false},
        {"::", false},
        {"128.0.0.1", false},
        {"126.255.255.255", false},
        {"::2", false},
        {"fe80::1", false},
    };
    for (const Case& c : cases) {
        sockaddr_in v4{};
        sockaddr_in6 v6{};
        const sockaddr* address = nullptr;
        socklen_t length = 0;
        if (::inet_pton(AF_INET, c.address, &v4.sin_addr) == 1) {
            v4.sin_family = AF_INET;
            address = reinterpret_cast<const sockaddr*>(&v4);
            length = sizeof v4;
        } else {
            ASSERT_EQ(::inet_pton(AF_INET6, c.address, &v6.sin6_addr), 1) << c.address;
            v6.sin6_family = AF_INET6;
            address = reinterpret_cast<const sockaddr*>(&v6);
            length = sizeof v6;
        }
        EXPECT_EQ(rt::Loopback::IsAddress(address, length), c.loopback) << c.address;
        // A length too short for its family is not read.
        EXPECT_FALSE(rt::Loopback::IsAddress(address, length - 1)) << c.address;
    }
    EXPECT_FALSE(rt::Loopback::IsAddress(nullptr, 0));
}

}  // namespace
