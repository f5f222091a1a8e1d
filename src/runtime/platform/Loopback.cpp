/*
 * Decides whether a host name or a socket address is loopback. IsHost works on the text alone,
 * without resolving names, and IsAddress on the binary address.
 */
#include "runtime/platform/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace rt {

namespace {

bool IsByte(std::string_view part) {
    // At most three digits get through, so stoi can neither throw nor overflow; "256" then fails
    // the range check.
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    return std::stoi(std::string(part)) <= 255;
}

}  // namespace

bool Loopback::IsHost(std::string_view host) {
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "localhost" || lower == "[::1]" || lower == "::1")
        return true;
    if (!lower.starts_with("127."))
        return false;
    int parts = 0;
    std::string_view rest(lower);
    while (true) {
        const size_t dot = rest.find('.');
        if (!IsByte(rest.substr(0, dot)))
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    return parts == 4;
}

bool Loopback::IsAddress(const sockaddr* address, socklen_t length) {
    if (!address)
        return false;
    // The length is checked before the cast so that no bytes past the given address are read.
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return ntohl(v4->sin_addr.s_addr) >> 24 == 127;
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        // A mapped address holds its IPv4 bytes at 12 to 15, so byte 12 is the leading 127.
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    }
    return false;
}

}  // namespace rt
