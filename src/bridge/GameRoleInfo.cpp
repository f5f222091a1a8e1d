/*
 * Writes a role record as the JSON object that the bridge sends to the host when it reports on a
 * role.
 */
#include "bridge/GameRoleInfo.h"

namespace velmora {

nlohmann::ordered_json GameRoleInfo::ToJson() const {
    // Each pair starts with a string, which makes the library build an object and not an array.
    // The ordered type keeps the keys in the sequence written here.
    return {{"serverId", serverId},
            {"serverName", serverName},
            {"platformUId", platformUId},
            {"roleId", roleId},
            {"roleName", roleName},
            {"roleLevel", roleLevel},
            {"vipLevel", vipLevel},
            {"roleExp", roleExp},
            {"roleCTime", roleCTime},
            {"loginTime", loginTime},
            {"logoutTime", logoutTime},
            {"onlineTime", onlineTime},
            {"guildId", guildId},
            {"guildName", guildName},
            {"guildLevel", guildLevel},
            {"guildLeaderUserId", guildLeaderUserId},
            {"guildLeaderRoleId", guildLeaderRoleId},
            {"guildLeaderName", guildLeaderName},
            {"battleStrength", battleStrength},
            {"roleBalance", roleBalance}};
}

}  // namespace velmora
