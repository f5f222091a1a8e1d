#pragma once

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
};

}  // namespace rt
