#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The event codes of the typed event center.
enum class EventDefine : int32_t {
    ShowGamePanel = 0,
    DecidePath = 1,
    AddScore = 2,
    UpdateScoreText = 3,
    PlayerMove = 4,
    AddDiamond = 5,
    UpdateDiamondText = 6,
    ShowGameOverPanel = 7,
    ShowShopPanel = 8,
    ShowMainPanel = 9,
    ChangeSkin = 10,
    Hint = 11,
    ShowResetPanel = 12,
    ShowRankPanel = 13,
    PlayClikAudio = 14,
    IsMusicOn = 15,
};

// The code's name ("AddScore"); a value outside the enumeration prints as its number.
std::string EventDefineName(EventDefine code);

}  // namespace velmora
