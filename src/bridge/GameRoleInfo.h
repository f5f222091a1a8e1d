#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

// The role record reported to the host. Its JSON keys are the field names,
// in this order.
struct GameRoleInfo {
    std::string serverId;
    std::string serverName;
    std::string platformUId;
    std::string roleId;
    std::string roleName;
    int32_t roleLevel = 0;
    int32_t vipLevel = 0;
    int64_t roleExp = 0;
    int64_t roleCTime = 0;
    int64_t loginTime = 0;
    int64_t logoutTime = 0;
    int64_t onlineTime = 0;
    std::string guildId;
    std::string guildName;
    int32_t guildLevel = 0;
    std::string guildLeaderUserId;
    std::string guildLeaderRoleId;
    std::string guildLeaderName;
    int64_t battleStrength = 0;
    int64_t roleBalance = 0;

    nlohmann::ordered_json ToJson() const;
};

}  // namespace velmora
