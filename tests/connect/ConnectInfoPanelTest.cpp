#include "connect/ConnectInfoPanel.h"

#include <gtest/gtest.h>

#include "CountryFixture.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

size_t BannerShows(const testing_support::PhoneSession& session) {
    return session.HostCalls("AdSdk", "ShowBanner").size();
}

TEST_F(CountryTest, StatusStartsAsClickTheCenterButtonWhateverTheState) {
    ctrl->SetState(ConnectState::Collected);
    Open();
    EXPECT_EQ(Status(), "Click the center button");
}

TEST_F(CountryTest, StatusFollowsEveryStateChange) {
    Open();
    ctrl->SetState(ConnectState::Collecting);
    EXPECT_EQ(Status(), "VPN Connecting...");
    ctrl->SetState(ConnectState::Collected);
    EXPECT_EQ(Status(), "VPN Connected");
    ctrl->SetState(ConnectState::Uncollected);
    EXPECT_EQ(Status(), "Click the center button");
}

TEST_F(CountryTest, BannerIsAskedForOnceThreeSecondsAfterThePanelStarts) {
    Open();
    session.Advance(2.9);
    EXPECT_EQ(BannerShows(session), 0u);
    session.Advance(0.2);
    EXPECT_EQ(BannerShows(session), 1u);
    session.Advance(10.0);
    EXPECT_EQ(BannerShows(session), 1u);
}

TEST_F(CountryTest, CountryDisplayStaysAsTheSceneGaveItUntilAPick) {
    Open();
    ctrl->SetState(ConnectState::Collected);
    EXPECT_EQ(info->CountryIcon->SpritePath(), "flags/us.png");
    EXPECT_EQ(info->CountryName->GetText(), "United States");
}

TEST_F(CountryTest, CountryPressShowsTheList) {
    Open();
    info->OnCountryClick();
    EXPECT_TRUE(list->GameObject().ActiveSelf());
}

TEST_F(CountryTest, APickShowsTheCountryAndAsksForAnInterstitialEvenForTheSameOne) {
    Open();
    info->OnCountrySelect(info->countries[1]);
    EXPECT_EQ(info->CountryIcon->SpritePath(), "flags/jp.png");
    EXPECT_EQ(info->CountryName->GetText(), "Japan");
    EXPECT_EQ(InterstitialRequests("interstital"), 1);
    info->OnCountrySelect(info->countries[1]);
    EXPECT_EQ(InterstitialRequests("interstital"), 2);
}

TEST_F(CountryTest, APickWhileConnectedLeavesTheConnection) {
    Switch("signed-in", "yes");
    Open();
    ctrl->OnConnectClick();
    session.Advance(5.1);
    ASSERT_EQ(ctrl->State(), ConnectState::Collected);
    const int changes = stateChanges;
    info->OnCountrySelect(info->countries[2]);
    EXPECT_EQ(ctrl->State(), ConnectState::Collected);
    EXPECT_EQ(stateChanges, changes);
    EXPECT_EQ(Status(), "VPN Connected");
}

TEST_F(CountryTest, APickWithoutACountryIsRefusedAndChangesNothing) {
    Open();
    testing_support::LogCapture log;
    info->OnCountrySelect(nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(info->CountryName->GetText(), "United States");
    EXPECT_EQ(InterstitialRequests("interstital"), 0);
}

}  // namespace
}  // namespace velmora
