/*
 * Checks what the simulated phone draws and which presses it accepts while the app is paused or
 * running, and while a browser sheet or toast is up. Most tests list button labels in a
 * RecordingGUI, call the phone's OnGUI once, then look at both what was drawn and the state the
 * presses left behind. Pausing goes through the device panel, so the fixture registers the pause
 * switch before a test sets it.
 */
#include "sim/PhoneScreen.h"

#include <gtest/gtest.h>

#include "runtime/frontend/PngFile.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/PauseSwitch.h"
#include "sim/BrowserSheet.h"
#include "sim/HomeScreen.h"
#include "sim/Phone.h"
#include "sim/ShareSheet.h"
#include "sim/Toast.h"
#include "support/RecordingGUI.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

struct PhoneScreenTest : testing::Test {
    testing_support::TestWorld world;
    std::shared_ptr<sim::Phone> phone = sim::Phone::Install();
    PhoneScreenTest() {
        phone->AttachScreen();
        rt::PauseSwitch::Register();
        world.Frames(1);
    }
};

TEST_F(PhoneScreenTest, PausedTheHomeScreenAloneShowsUntilTheAppResumes) {
    phone->Browser().Open("https://example.invalid/p", "Page");
    ASSERT_TRUE(rt::DevicePanel::Instance().Set(rt::PauseSwitch::kName, rt::PauseSwitch::kPaused));
    EXPECT_TRUE(phone->HomeScreen().Shown());
    {
        testing_support::RecordingGUI gui;
        // Close belongs to the browser sheet. If the sheet still took presses under the home
        // screen, it would close and the Url check below would fail.
        gui.click = {"Close"};
        phone->OnGUI();
        EXPECT_TRUE(gui.Drew("Velmora is paused"));
        // What lies under the home screen is neither drawn nor pressed.
        EXPECT_FALSE(gui.Drew("https://example.invalid/p"));
        EXPECT_TRUE(phone->Browser().Url());
    }
    ASSERT_TRUE(rt::DevicePanel::Instance().Set(rt::PauseSwitch::kName, rt::PauseSwitch::kRunning));
    EXPECT_FALSE(phone->HomeScreen().Shown());
    // A second recorder, so the checks below see only what is drawn after resuming.
    testing_support::RecordingGUI gui;
    phone->OnGUI();
    EXPECT_FALSE(gui.Drew("Velmora is paused"));
    EXPECT_TRUE(gui.Drew("https://example.invalid/p"));
}

TEST_F(PhoneScreenTest, ATapOnTheAppsTileResumesItWhileOtherButtonsTakeNoClick) {
    ASSERT_TRUE(rt::DevicePanel::Instance().Set(rt::PauseSwitch::kName, rt::PauseSwitch::kPaused));
    testing_support::RecordingGUI gui;
    gui.click = {"Velmora", "Behind"};
    // A button of the paused app, drawn in the same pass, is not pressed.
    EXPECT_FALSE(rt::GUI::Button({0, 0, 100, 100}, "Behind"));
    phone->OnGUI();
    EXPECT_FALSE(rt::PauseSwitch::Paused());
    EXPECT_FALSE(phone->HomeScreen().Shown());
    // Running, the home screen's button is gone and a tap on it does nothing.
    EXPECT_FALSE(rt::GUI::HomeButton({0, 0, 100, 100}, "Velmora", {}));
    // The recorder still holds the click on "Behind"; the same button takes it now that the app
    // runs.
    EXPECT_TRUE(rt::GUI::Button({0, 0, 100, 100}, "Behind"));
}

TEST_F(PhoneScreenTest, ASharedPictureIsSaidInAToast) {
    testing_support::TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(rt::PngFile::Write(path, rt::RgbaImage{1, 1, std::vector<uint8_t>(4, 9)}));
    phone->Share().Open(path, 0.0);
    // Opened for time 0.0, the sheet comes up on this tick, and Send needs it to be up.
    phone->Tick(0.0);
    ASSERT_TRUE(phone->Share().Send("Copy"));
    phone->Tick(0.1);
    auto toast = phone->Toasts().Current();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, "Copied to the clipboard");
}

TEST_F(PhoneScreenTest, TheBrowserSheetShowsTheAddressUntilClosedByItsButtonOrThePanel) {
    phone->Browser().Open("https://example.invalid/privacy", "Privacy Policy");
    {
        testing_support::RecordingGUI gui;
        gui.click = {"Close"};
        phone->OnGUI();
        // Drawing and pressing happen in the same pass, so the address is recorded although the
        // sheet is closed afterwards.
        EXPECT_TRUE(gui.Drew("https://example.invalid/privacy"));
        EXPECT_TRUE(gui.Drew("Privacy Policy"));
    }
    EXPECT_FALSE(phone->Browser().Url());
    phone->Browser().Open("https://example.invalid/again", "Again");
    // Closes the sheet at once, with no OnGUI pass in between.
    ASSERT_TRUE(rt::DevicePanel::Instance().Trigger("close-browser"));
    EXPECT_FALSE(phone->Browser().Url());
}

}  // namespace
