#include "runtime/platform/Loopback.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rt {

namespace {

bool IsByte(std::string_view part) {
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

}  // namespace rt
