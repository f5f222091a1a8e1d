/*
 * Drives the front end with made-up mouse and keyboard input and compares the script a
 * ScenarioRecorder writes with the exact lines expected. The first fixture builds a button and a
 * text field, lets a test click and type, then writes the recording to a temporary directory and
 * reads it back. Waiting is counted apart from the actions, so the expected lines do not depend on
 * how many frames an input takes. The second fixture clicks the record button in the device panel
 * through raw SDL events, with lambdas over local variables in place of a recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <imgui.h>

#include "FrontEndFixture.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/scenario/ScenarioRecorder.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/GUI.h"
#include "runtime/ui/InputField.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// A sheet drawn by the immediate-mode GUI whose one control is a Button.
class SheetFace : public rt::Component {
public:
    rt::Ref<rt::Button> ok;
    int clicks = 0;
    void OnGUI() override {
        // Handing over the Button component ties this drawn control to a scene object, which is
        // how the tap can be recorded under the path Sheet/Ok.
        if (rt::GUI::Button({0, 0, 1080, 400}, "Ok", {}, *ok))
            ++clicks;
    }
};

class FrontEndRecording : public testing_support::FrontEndFixture {
protected:
    FrontEndRecording() {
        auto& connect = Widget("Connect", {540, 1500}, {300, 150});
        connect.AddComponent<rt::Button>().onClick += [this] { ++presses; };
        field = &Widget("Search", {540, 960}, {600, 120}).AddComponent<rt::InputField>();
        // This frame counts as waiting too: the recorder is a member, so it exists before this
        // body runs, and the waits are later compared with the world's whole frame count.
        test.Frames(1);
    }

    // Opens the file only after the input was made, so what happened before must still be written,
    // and closes it before reading so that the text is complete. It adds to waited without
    // resetting it, so a test should call it once.
    Lines Recorded() {
        const std::string path = dir.File("session.scn");
        std::string error;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns
        // one.
        EXPECT_TRUE(recorder.Open(path, {}, &error)) << error;
        recorder.Close();
        std::ifstream in(path);
        Lines acts;
        for (std::string line; std::getline(in, line);) {
            // The prefix is 8 characters long, so the seconds start at index 8. They are turned
            // into frames and rounded, since decimal text seldom divides evenly: if a frame were
            // 1/60 s, 0.05 would give 3.
            if (line.rfind("advance ", 0) == 0)
                waited += std::lround(std::stod(line.substr(8)) / rt::World::kFrameSeconds);
            else if (line.rfind("#", 0) != 0)
                acts.push_back(line);
        }
        return acts;
    }

    // Declared before the recorder, so it is destroyed after it.
    testing_support::TempDir dir;
    rt::ScenarioRecorder recorder{rt::ScenarioMode::Phone, {}};
    rt::InputField* field = nullptr;
    int presses = 0;
    long waited = 0;
};

TEST_F(FrontEndRecording, WhatReachesTheAppIsRecordedByTheObjectItReached) {
    Click({540, 1500});  // the button, pressed
    Click({540, 960});   // the field, now edited
    Type("ab");
    Key(SDLK_BACKSPACE);
    Type("c");
    Key(SDLK_TAB, KMOD_SHIFT);       // the focus on the button
    Click({540, 1500}, {540, 200});  // pressed and let go elsewhere: the focus goes, nothing else
    Click({100, 100});               // beside everything, with no focus left: nothing to record
    Key(SDLK_F5);                    // no key of the app
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(field->GetText(), "ac");
    // A type line holds the field's whole text, not the keys typed: after "ab", Backspace and "c"
    // it reads "ac". The click let go elsewhere leaves "tap none", while the click beside
    // everything and F5 leave no line. The last line states that no dialog is open at the end.
    EXPECT_EQ(Recorded(), (Lines{"mode phone", "tap Connect", "tap Search", "type Search \"ab\"",
                                 "key Backspace", "type Search \"ac\"", "key Shift+Tab", "tap none",
                                 "expect dialog none"}));
    // The waits add up to every frame the world has run, so a replay would keep the same timing.
    EXPECT_EQ(waited, test.World().FrameCount());
}

TEST_F(FrontEndRecording, AClickOnAFaceIsATapOnItsControlAndNothingBehindADialogIs) {
    rt::GameObject& sheet = rt::GameObject::Create("Sheet");
    sheet.AddComponent<rt::Dialog>();
    auto& ok = rt::GameObject::Create("Ok", &sheet).AddComponent<rt::Button>();
    auto& face = sheet.AddComponent<SheetFace>();
    face.ok = ok;
    test.Frames(2);
    // On a canvas 1920 high, y 1500 is 420 below the top, past the control's 400, and lies on
    // Connect; y 1800 is 120 below the top and hits the control.
    Click({540, 1500});  // behind the sheet: blocked
    Click({540, 1800});  // on the face (the GUI's y runs down)
    EXPECT_EQ(face.clicks, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Recorded(), (Lines{"mode phone", "tap Sheet/Ok", "expect dialog Sheet"}));
}

class PanelRecordButton : public testing_support::FrontEndFixture {
protected:
    PanelRecordButton() : FrontEndFixture(true) {}

    // A click on the panel's first control.
    void ClickFirstControl() {
        // The panel lies outside the canvas, so the point is worked out in window pixels: half way
        // across, then down past the title bar (one line of text with padding above and below) and
        // the window's padding, and 4 pixels into the control.
        const rt::PixelRect& panel = frontEnd->Layout().Panel();
        const ImGuiStyle& style = ImGui::GetStyle();
        float titleBar = ImGui::GetFontSize() + style.FramePadding.y * 2;
        SDL_Event event{};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(panel.x + panel.width / 2);
        event.button.y = static_cast<int>(panel.y + titleBar + style.WindowPadding.y + 4);
        event.type = SDL_MOUSEBUTTONDOWN;
        frontEnd->HandleEvent(event);
        event.type = SDL_MOUSEBUTTONUP;
        frontEnd->HandleEvent(event);
        // Press and release are handed over together; several frames follow so that the GUI can
        // see each in a frame of its own and then act on the click.
        test.Frames(4);
    }
};

TEST_F(PanelRecordButton, StartsAndStopsTheRecordingAboveTheOtherControls) {
    bool recording = false;
    int toggles = 0;
    int notes = 0;
    // The first function tells the state, the second flips it and the third gives the text beside
    // the button. They hold references to locals, so they must not be called once the test body
    // has returned.
    frontEnd->SetRecordButton({[&] { return recording; },
                               [&] {
                                   recording = !recording;
                                   ++toggles;
                               },
                               [&] {
                                   ++notes;
                                   return std::string(recording ? "Recording to a.scn"
                                                                : "Recorded to a.scn");
                               }});
    test.Frames(2);
    EXPECT_GT(notes, 0) << "the line beside the button is drawn";
    ClickFirstControl();
    EXPECT_TRUE(recording);
    ClickFirstControl();
    EXPECT_FALSE(recording);
    EXPECT_EQ(toggles, 2);
    EXPECT_FALSE(rt::DevicePanel::Instance().ConsoleShown()) << "the click was the button's alone";
}

}  // namespace
