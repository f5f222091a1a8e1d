/*
 * Pins the constants of Const: the advertisement placement names and the starting values.
 * Placement texts are compared with their members' own names, taken from the source by the
 * preprocessor, while numbers are compared with a list written out here.
 */
#include "userstate/Const.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

namespace velmora {
namespace {

// The member's own name, spelled by the preprocessor, against its text.
#define PLACEMENT(name) std::pair<std::string, std::string>(#name, Const::name)

TEST(Const, PlacementNamesEqualTheirMembersNames) {
    // PLACEMENT(reward_energy) becomes the pair "reward_energy" and Const::reward_energy, so the
    // name is typed once and a slip in the constant's text shows up as a difference.
    const std::pair<std::string, std::string> placements[] = {
        PLACEMENT(interstitial_gameover),
        PLACEMENT(interstitial_homepage),
        PLACEMENT(show_reward_offlineearning),
        PLACEMENT(show_reward_supplypackage),
        PLACEMENT(show_reward_luckybox),
        PLACEMENT(show_reward_earning3X),
        PLACEMENT(show_reward_victory),
        PLACEMENT(show_reward_energy),
        PLACEMENT(reward_offlineearning),
        PLACEMENT(reward_supplypackage),
        PLACEMENT(reward_luckybox),
        PLACEMENT(reward_earning3X),
        PLACEMENT(reward_victory),
        PLACEMENT(reward_energy),
        PLACEMENT(reward_guntrial),
        PLACEMENT(reward_diamandshop),
        PLACEMENT(reward_turntable),
        PLACEMENT(reward_failearning3X),
        PLACEMENT(reward_failsupplybox),
        PLACEMENT(reward_newlevelgun),
    };
    for (const auto& [member, text] : placements)
        EXPECT_EQ(text, member);
    // Kept out of the table because its text ends in a space and so differs from the member's
    // name; the comparison includes that space.
    EXPECT_EQ(Const::show_reward_guntrail, "show_reward_guntrail ");
}

#undef PLACEMENT

TEST(Const, StartingValues) {
    EXPECT_FALSE(Const::isInit);
    // The two arrays match by position, so a new value needs its number at the same index. A
    // failure prints the index: 2 means Default_Stamina, expected to be 100.
    const int32_t values[] = {Const::Default_Gold,
                              Const::Default_Diamond,
                              Const::Default_Stamina,
                              Const::Default_RevertStamina,
                              Const::Default_RecoverTime,
                              Const::Default_OnceGameStamina,
                              Const::Default_Sensitivity,
                              Const::Default_AcceleratedTime,
                              Const::Default_AcceleratedRewardNun,
                              Const::Default_GiftBoxNum,
                              Const::Default_OfflineTime,
                              Const::Default_AdReward_Stamina};
    const int32_t expected[] = {1000, 0, 100, 10, 10, 5, 15, 150, 6, 6, 300, 1};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
}

}  // namespace
}  // namespace velmora
