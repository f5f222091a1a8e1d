#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The backend's addresses, made from the base address of the settings.
// The login token travels to the backend, so the base must be HTTPS; plain
// HTTP is accepted only for a loopback host (rt::Loopback: the simulated
// phone's backend), where nothing leaves the machine. A base with user info, a
// query or a fragment is refused.
class BackendAddress {
public:
    // The settings path of the base address.
    static constexpr const char* kSettingsPath = "backend.baseUrl";

    // The base joined with the path ("/api/open/force_login"), or nothing
    // with the reason in `error`. The reason never repeats the base itself.
    static std::optional<std::string> Join(std::string_view base, std::string_view path,
                                           std::string* error = nullptr);
    // The same with the base from the settings.
    static std::optional<std::string> FromSettings(std::string_view path,
                                                   std::string* error = nullptr);
};

}  // namespace velmora
