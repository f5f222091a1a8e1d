/*
 * Drives the actions that DeviceActions::Register puts on the shared rt::DevicePanel, and judges
 * them by their effects: trace lines, the quit request, and the simulated browser and vibrator.
 * Each test makes a PhoneSession first, registers, then sets values or triggers actions by name.
 * The panel, the quit request and SDKMgr::noSdk are reached through statics rather than through
 * the session, so the order of sessions and the resetting of noSdk matter.
 */
#include "app/DeviceActions.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/Application.h"
#include "runtime/platform/DevicePanel.h"
#include "session/SDKMgr.h"
#include "sim/BrowserSheet.h"
#include "sim/Vibrator.h"
#include "support/PhoneSession.h"

namespace {

using testing_support::PhoneSession;
using velmora::DeviceActions;

// Looks for the text inside single trace lines, so a part that spans two lines is not found.
bool Traced(const PhoneSession& session, const std::string& part) {
    for (const auto& line : session.TraceLines())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(DeviceActions, OffersEveryRewardedPlacementAndTheSixOperations) {
    PhoneSession session;
    DeviceActions::Register();
    auto& panel = rt::DevicePanel::Instance();
    EXPECT_EQ(DeviceActions::Placements().size(), 12u);
    for (const auto& placement : DeviceActions::Placements())
        EXPECT_TRUE(panel.Set("rewarded-placement", placement));
    // The loop above leaves the last placement chosen. The refused name must not disturb that,
    // which is why the value is compared with back().
    std::string error;
    EXPECT_FALSE(panel.Set("rewarded-placement", "reward_unknown", &error));
    EXPECT_EQ(panel.Value("rewarded-placement"), DeviceActions::Placements().back());
    for (const char* action : {"show-rewarded-video", "load-rewarded", "share-screenshot", "exit",
                               "privacy-policy", "vibrate"}) {
        bool found = false;
        for (const auto& control : panel.Controls())
            found |=
                control.name == action && control.kind == rt::DevicePanel::Control::Kind::Action;
        EXPECT_TRUE(found) << action;
    }
}

TEST(DeviceActions, RewardedVideoIsAskedForTheChosenPlacement) {
    PhoneSession session;
    DeviceActions::Register();
    ASSERT_TRUE(rt::DevicePanel::Instance().Set("rewarded-placement", "reward_victory"));
    ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("show-rewarded-video"));
    EXPECT_TRUE(
        Traced(session, R"("op":"TrackEvent","eventName":"reward_victory","eventToken":"")"));
    // The choice is read when the action is triggered; an event for another placement would mean
    // that it was ignored.
    EXPECT_FALSE(Traced(session, R"("eventName":"reward_energy")"));
}

TEST(DeviceActions, ExitEndsTheAppOnThePhoneOnly) {
    {
        // The desktop case goes first and in its own scope: its check for no quit request runs
        // before the phone case raises one.
        PhoneSession desktop(PhoneSession::Mode::Desktop);
        DeviceActions::Register();
        ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("exit"));
        EXPECT_FALSE(rt::Application::QuitRequested());
    }
    PhoneSession phone;
    DeviceActions::Register();
    ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("exit"));
    EXPECT_TRUE(rt::Application::QuitRequested());
}

TEST(DeviceActions, PrivacyPolicyAndVibrateShowOnThePhoneOnlyWhenPastTheModeCheck) {
    struct Case {
        PhoneSession::Mode mode;
        bool noSdk;
        bool shown;
    } cases[] = {{PhoneSession::Mode::Phone, false, true},
                 {PhoneSession::Mode::Phone, true, false},
                 {PhoneSession::Mode::Desktop, false, false}};
    for (const Case& c : cases) {
        PhoneSession session(c.mode);
        velmora::SDKMgr::noSdk = c.noSdk;
        // This test hands the simulated phone to Register, because the browser and vibrator it
        // reads belong to that phone.
        DeviceActions::Register(session.phone);
        ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("privacy-policy"));
        ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("vibrate"));
        // One frame runs between the triggers and the reading of their results.
        session.Frames(1);
        EXPECT_EQ(session.phone->Browser().Url().has_value(), c.shown) << c.noSdk;
        EXPECT_EQ(session.phone->Vibrator().Active(), c.shown) << c.noSdk;
        if (c.shown) {
            EXPECT_EQ(session.phone->Browser().Url(), DeviceActions::kPrivacyPolicyUrl);
            EXPECT_TRUE(Traced(session, R"("vibrate":0.28)"));
        }
        // The switch is static and would otherwise carry over into the next case or test.
        velmora::SDKMgr::noSdk = false;
    }
}

TEST(DeviceActions, ShareWithoutASessionManagerSaysSoAndSharesNothing) {
    PhoneSession session;
    DeviceActions::Register();
    ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("share-screenshot"));
    // A second passes before the trace is read, so a share that starts late would still be seen by
    // the last check.
    session.Advance(1.0);
    EXPECT_TRUE(Traced(session, "share-screenshot: no session manager yet"));
    EXPECT_FALSE(Traced(session, "ShareWithFb"));
}

}  // namespace
