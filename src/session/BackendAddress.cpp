#include "session/BackendAddress.h"

#include <algorithm>
#include <cctype>

#include "runtime/platform/Loopback.h"
#include "runtime/platform/Settings.h"

namespace velmora {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Fail(std::string* error, const char* reason) {
    if (error)
        *error = reason;
    return false;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Splits "host[:port]" and checks both parts.
bool CheckAuthority(std::string_view authority, std::string& host, std::string* error) {
    if (authority.empty())
        return Fail(error, "has no host");
    if (authority.find('@') != std::string_view::npos)
        return Fail(error, "must not carry user info");
    std::string_view port;
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return Fail(error, "has an unclosed IPv6 host");
        host = Lower(authority.substr(0, close + 1));
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return Fail(error, "has text after its IPv6 host");
            port = rest.substr(1);
            if (port.empty())
                return Fail(error, "has an empty port");
        }
    } else {
        size_t colon = authority.rfind(':');
        host = Lower(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty())
                return Fail(error, "has an empty port");
        }
    }
    if (host.empty() || host == "[]")
        return Fail(error, "has no host");
    if (!port.empty() && (!AllDigits(port) || port.size() > 5 || std::stoi(std::string(port)) < 1 ||
                          std::stoi(std::string(port)) > 65535))
        return Fail(error, "has an invalid port");
    return true;
}

}  // namespace

std::optional<std::string> BackendAddress::Join(std::string_view base, std::string_view path,
                                                std::string* error) {
    size_t schemeEnd = base.find("://");
    if (schemeEnd == std::string_view::npos) {
        Fail(error, "is not an absolute address");
        return std::nullopt;
    }
    const std::string scheme = Lower(base.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") {
        Fail(error, "must use HTTPS");
        return std::nullopt;
    }
    std::string_view rest = base.substr(schemeEnd + 3);
    if (rest.find_first_of("?#") != std::string_view::npos ||
        std::any_of(rest.begin(), rest.end(),
                    [](unsigned char c) { return c <= ' ' || c >= 0x7f; })) {
        Fail(error, "must not carry a query, a fragment, blanks or control characters");
        return std::nullopt;
    }
    size_t slash = rest.find('/');
    std::string host;
    if (!CheckAuthority(rest.substr(0, slash), host, error))
        return std::nullopt;
    if (scheme == "http" && !rt::Loopback::IsHost(host)) {
        Fail(error, "must use HTTPS (plain HTTP is only for a loopback host)");
        return std::nullopt;
    }
    std::string joined(base);
    while (!joined.empty() && joined.back() == '/')
        joined.pop_back();
    if (path.empty() || path.front() != '/')
        joined += '/';
    joined += path;
    return joined;
}

std::optional<std::string> BackendAddress::FromSettings(std::string_view path, std::string* error) {
    std::string base = rt::Settings::Instance().GetString(kSettingsPath, "");
    if (base.empty()) {
        Fail(error, "is not set");
        return std::nullopt;
    }
    return Join(base, path, error);
}

}  // namespace velmora
