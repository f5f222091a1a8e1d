/*
 * Turns an event code into text for messages by using its value as an index into a table of names.
 */
#include "framework/EventDefine.h"

#include <array>
#include <string_view>

namespace velmora {

std::string EventDefineName(EventDefine code) {
    static constexpr std::array<std::string_view, 16> kNames = {
        "ShowGamePanel",  "DecidePath",    "AddScore",          "UpdateScoreText",
        "PlayerMove",     "AddDiamond",    "UpdateDiamondText", "ShowGameOverPanel",
        "ShowShopPanel",  "ShowMainPanel", "ChangeSkin",        "Hint",
        "ShowResetPanel", "ShowRankPanel", "PlayClikAudio",     "IsMusicOn"};
    const auto value = static_cast<int32_t>(code);
    // Values 0 to 15 have names, so 2 gives "AddScore" while 16 gives "16"; negatives are ruled
    // out before the cast to size_t would make them huge.
    if (value >= 0 && static_cast<size_t>(value) < kNames.size())
        return std::string(kNames[static_cast<size_t>(value)]);
    return std::to_string(value);
}

}  // namespace velmora
