/*
 * Gathers tunable numbers and fixed string keys as static inline members, so that the header needs
 * no source file and all units that include it share one copy. The numbers and the flag can be
 * assigned, and a write is seen by later readers throughout the process. No lock goes with them,
 * so writes from several threads need their own synchronisation.
 */
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The app template's starting values and advertisement placement names. The
// values are plain static fields; each placement name equals its member's
// name (the "reward_" ones are the rewarded-video placements), except that
// show_reward_guntrail carries one trailing blank.
class Const {
public:
    static inline bool isInit = false;
    // These integers are constant-initialised, so they are in place before any static object's
    // constructor runs. An assigned value lasts until the process ends, as nothing here stores it.
    static inline int32_t Default_Gold = 1000;
    static inline int32_t Default_Diamond = 0;
    static inline int32_t Default_Stamina = 100;
    static inline int32_t Default_RevertStamina = 10;
    static inline int32_t Default_RecoverTime = 10;
    static inline int32_t Default_OnceGameStamina = 5;
    static inline int32_t Default_Sensitivity = 15;
    static inline int32_t Default_AcceleratedTime = 150;
    static inline int32_t Default_AcceleratedRewardNun = 6;
    static inline int32_t Default_GiftBoxNum = 6;
    static inline int32_t Default_OfflineTime = 300;
    static inline int32_t Default_AdReward_Stamina = 1;

    // The strings are built at program start. A static object defined after this header's include
    // may use them in its constructor, since they are initialised first.
    static inline const std::string interstitial_gameover = "interstitial_gameover";
    static inline const std::string interstitial_homepage = "interstitial_homepage";
    static inline const std::string show_reward_offlineearning = "show_reward_offlineearning";
    static inline const std::string show_reward_supplypackage = "show_reward_supplypackage";
    static inline const std::string show_reward_luckybox = "show_reward_luckybox";
    static inline const std::string show_reward_earning3X = "show_reward_earning3X";
    static inline const std::string show_reward_victory = "show_reward_victory";
    static inline const std::string show_reward_energy = "show_reward_energy";
    // The six names from here to reward_energy each have a show_reward_ counterpart above. The two
    // are different strings, so one cannot stand in for the other in a lookup.
    static inline const std::string reward_offlineearning = "reward_offlineearning";
    static inline const std::string reward_supplypackage = "reward_supplypackage";
    static inline const std::string reward_luckybox = "reward_luckybox";
    static inline const std::string reward_earning3X = "reward_earning3X";
    static inline const std::string reward_victory = "reward_victory";
    static inline const std::string reward_energy = "reward_energy";
    static inline const std::string reward_guntrial = "reward_guntrial";
    static inline const std::string reward_diamandshop = "reward_diamandshop";
    static inline const std::string reward_turntable = "reward_turntable";
    static inline const std::string reward_failearning3X = "reward_failearning3X";
    static inline const std::string reward_failsupplybox = "reward_failsupplybox";
    static inline const std::string reward_newlevelgun = "reward_newlevelgun";
    // The trailing blank is part of the value: an exact comparison with the same text without it
    // fails. The ending also differs from that of reward_guntrial, so neither name can be derived
    // from the other.
    static inline const std::string show_reward_guntrail = "show_reward_guntrail ";
};

}  // namespace velmora
