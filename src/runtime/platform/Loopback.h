#pragma once

#include <sys/socket.h>

#include <string_view>

namespace rt {

// The one answer to "does this host stay on this machine?", for every place
// that lets plain HTTP through to a loopback host only.
class Loopback {
public:
    // True for "localhost", any dotted-quad address of 127.0.0.0/8 and the
    // IPv6 loopback "::1" (bracketed as in a URL, or bare); case does not
    // matter. Any other spelling (a trailing dot, "127.1", an expanded IPv6
    // form) is not recognised and so counts as another host.
    static bool IsHost(std::string_view host);
    // True for an IPv4 address of 127.0.0.0/8, the IPv6 loopback ::1 and
    // 127.0.0.0/8 mapped into IPv6: the addresses a connection to which
    // stays on this machine.
    static bool IsAddress(const sockaddr* address, socklen_t length);
};

}  // namespace rt
