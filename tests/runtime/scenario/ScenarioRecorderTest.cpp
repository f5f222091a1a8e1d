/*
 * Checks that what happens in a live session is written out as a scenario file that the parser can
 * read back. The fixture builds a small menu and registers device controls; the tests then drive
 * `UserInput`, `DevicePanel` and the frame clock, and a recorder that exists at that moment turns
 * what it hears into steps. Where a file is compared line by line, the order of the calls is the
 * order of the lines. The device panel and the quit flag outlive a single recorder and are put
 * back after use.
 */
#include "runtime/scenario/ScenarioRecorder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/UserInput.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(const std::string& path) {
    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines that are neither comments nor waits.
Lines Acts(const Lines& lines) {
    Lines acts;
    for (const std::string& line : lines)
        if (line.rfind("#", 0) != 0 && line.rfind("advance ", 0) != 0)
            acts.push_back(line);
    return acts;
}

// The frames the file's `advance` steps wait, read back as the runner does.
long FramesWaited(const Lines& lines) {
    // Each step is rounded to frames on its own, so the short decimals do not add up to an error:
    // `advance 0.0167` is 1.002 frames at sixty a second and counts as 1.
    long frames = 0;
    for (const std::string& line : lines)
        if (line.rfind("advance ", 0) == 0)
            frames += std::lround(std::stod(line.substr(8)) / rt::World::kFrameSeconds);
    return frames;
}

// The constructor body runs after `test` is built, so the objects are created in a world that
// already exists. The fixture keeps plain pointers to them and deletes none.
class ScenarioRecorderTest : public ::testing::Test {
protected:
    ScenarioRecorderTest() {
        auto& panel = rt::DevicePanel::Instance();
        panel.AddSwitch("interstitial", {"ready", "no fill"}, "ready", nullptr);
        panel.AddAction("close-ad", nullptr);
        panel.AddAction("restart-app", nullptr);
        menu = &rt::GameObject::Create("Menu");
        connect = &rt::GameObject::Create("Connect", menu);
        connect->AddComponent<rt::Button>();
        field = &rt::GameObject::Create("Search Field", menu).AddComponent<rt::InputField>();
    }
    // The panel is a singleton, so names left in it would still be registered when the next test
    // starts.
    ~ScenarioRecorderTest() override { rt::DevicePanel::Instance().Clear(); }

    testing_support::TestWorld test;
    testing_support::TempDir dir;
    rt::GameObject* menu;
    rt::GameObject* connect;
    rt::InputField* field;
};

// No frames gives no step at all, not `advance 0`. The seconds are rounded when written and must
// still come back as the same count. The loop ends near 333 seconds, far below the hour limit, so
// one step has to do.
TEST_F(ScenarioRecorderTest, WaitsAreWholeFramesThatReadBackExactly) {
    EXPECT_EQ(rt::ScenarioRecorder::AdvanceSteps(0), Lines{});
    EXPECT_EQ(rt::ScenarioRecorder::AdvanceSteps(1), Lines{"advance 0.0167"});
    EXPECT_EQ(rt::ScenarioRecorder::AdvanceSteps(90), Lines{"advance 1.5"});
    EXPECT_EQ(rt::ScenarioRecorder::AdvanceSteps(300), Lines{"advance 5"});
    // A step waits at most an hour.
    EXPECT_EQ(rt::ScenarioRecorder::AdvanceSteps(3600 * 60 * 2 + 6),
              (Lines{"advance 3600", "advance 3600", "advance 0.1"}));
    for (long frames = 1; frames < 20000; ++frames) {
        Lines steps = rt::ScenarioRecorder::AdvanceSteps(frames);
        ASSERT_EQ(steps.size(), 1u);
        ASSERT_EQ(FramesWaited(steps), frames) << steps[0];
    }
}

// Each word is checked twice: as written text, and as what the parser reads back behind a `log`
// keyword. Unquoted, the empty word would vanish, `#1` would start a comment and a space would
// split the word.
TEST_F(ScenarioRecorderTest, WordsAreQuotedOnlyWhenTheyWouldNotReadBack) {
    struct Case {
        std::string word;
        std::string written;
    };
    const Case cases[] = {
        {"MainMenu/ConnectButton", "MainMenu/ConnectButton"},
        {"Türkiye", "Türkiye"},
        {"no fill", "\"no fill\""},
        {"", "\"\""},
        {"#1", "\"#1\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"tab\there", "\"tab\\there\""},
    };
    for (const Case& c : cases) {
        const std::string written = rt::ScenarioRecorder::Word(c.word);
        EXPECT_EQ(written, c.written);
        auto parsed = rt::ScenarioParser::Parse("log " + written);
        ASSERT_TRUE(parsed.Ok()) << written;
        EXPECT_EQ(parsed.steps[0].words.back(), c.word);
    }
}

// The recorder collects from its construction, not from `Open`: the first 30 frames and the tap
// come before the file exists and still lead it. `Close` adds the dialog check and then the
// closing steps. Steps with no frame between them get no `advance`.
TEST_F(ScenarioRecorderTest, AFileOpenedLateStartsAtTheSessionsStartAndClosesWithWhatShowed) {
    rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {{"signed-in", "yes"}});
    recorder.SetClosingSteps([] { return Lines{"expect text Menu/Status \"VPN Connected\""}; });
    test.Frames(30);
    rt::UserInput::Tapped(connect);
    rt::DevicePanel::Instance().Set("interstitial", "no fill");
    test.Frames(12);
    rt::UserInput::KeyPressed(rt::Key::Tab, {.shift = true});
    rt::UserInput::KeyPressed(rt::Key::A, {.ctrl = true});
    // `Typed` is handed only the field, so the text must be in place before the call for the step
    // to carry it.
    field->SetText("tür");
    rt::UserInput::Typed(*field);
    rt::UserInput::Tapped(nullptr);
    test.Frames(6);
    const std::string path = dir.File("late.scn");
    std::string error;
    ASSERT_TRUE(recorder.Open(path, {"Recorded now", "as: velmora"}, &error)) << error;
    EXPECT_TRUE(recorder.IsOpen());
    rt::DevicePanel::Instance().Trigger("close-ad");
    test.Frames(120);
    recorder.Close();
    EXPECT_FALSE(recorder.IsOpen());
    EXPECT_EQ(recorder.Path(), path);

    EXPECT_EQ(ReadLines(path), (Lines{
                                   "# Recorded now",
                                   "# as: velmora",
                                   "mode phone --sim signed-in=yes",
                                   "advance 0.5",
                                   "tap Menu/Connect",
                                   "sim interstitial \"no fill\"",
                                   "advance 0.2",
                                   "key Shift+Tab",
                                   "key Ctrl+A",
                                   "type \"Menu/Search Field\" \"tür\"",
                                   "tap none",
                                   "advance 0.1",
                                   "sim close-ad",
                                   "advance 2",
                                   "expect dialog none",
                                   "expect text Menu/Status \"VPN Connected\"",
                               }));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(rt::ScenarioParser::Parse(text.str()).Ok());
}

// Plays a parsed scenario by hand: `StepStarted` announces a step, then the test does the part the
// recorder watches for. Waits come from the frames that pass, so `frames 30` is written as
// `advance 0.5`. The script's own `mode` step adds no second mode line.
TEST_F(ScenarioRecorderTest, ScenarioStepsThatActAreKeptAndChecksAndWaitsAreNot) {
    rt::ScenarioRecorder recorder(rt::ScenarioMode::Desktop, {});
    auto parsed = rt::ScenarioParser::Parse(R"(mode desktop
        advance 1
        press Menu/Connect   # a comment goes
        expect text Menu/Status "x"
        frames 30
        press country "Türkiye"
        sim interstitial ready
        log "half way"
        key Enter)");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const std::string path = dir.File("steps.scn");
    ASSERT_TRUE(recorder.Open(path, {}, nullptr));
    for (const rt::ScenarioStep& step : parsed.steps) {
        recorder.StepStarted(step);
        if (step.words[0] == "sim")
            rt::DevicePanel::Instance().Set(step.words[1], step.words[2]);
        if (step.words[0] == "advance")
            test.Frames(60);
        if (step.words[0] == "frames")
            test.Frames(30);
    }
    recorder.Close();
    // The sim step is heard from the device panel, where the step would set it.
    EXPECT_EQ(ReadLines(path),
              (Lines{"mode desktop", "advance 1", "press Menu/Connect", "advance 0.5",
                     "press country \"Türkiye\"", "sim interstitial ready", "log \"half way\"",
                     "key Enter", "expect dialog none"}));
}

// Both rows have the path `Menu/List/Row`, which finds the first one. A tap on the second is
// therefore written with a warning comment, until the function given to `SetTapStep` supplies a
// step. Where that returns nothing, the path is used again.
TEST_F(ScenarioRecorderTest, RowsThatShareAPathAreTappedByWhatTheAppNamesThem) {
    rt::GameObject& list = rt::GameObject::Create("List", menu);
    rt::GameObject& first = rt::GameObject::Create("Row", &list);
    first.AddComponent<rt::Button>();
    rt::GameObject& second = rt::GameObject::Create("Row", &list);
    second.AddComponent<rt::Button>();
    rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {});
    const std::string path = dir.File("rows.scn");
    ASSERT_TRUE(recorder.Open(path, {}, nullptr));
    rt::UserInput::Tapped(&second);
    recorder.SetTapStep([&](const rt::GameObject& control) -> std::optional<std::string> {
        if (&control == &second)
            return "tap row 2";
        return std::nullopt;
    });
    rt::UserInput::Tapped(&second);
    rt::UserInput::Tapped(&first);
    recorder.Close();
    EXPECT_EQ(Acts(ReadLines(path)), (Lines{"mode phone", "tap Menu/List/Row", "tap row 2",
                                            "tap Menu/List/Row", "expect dialog none"}));
    EXPECT_EQ(ReadLines(path)[1],
              "# Menu/List/Row names more than one object: the first is tapped");
}

// An active dialog is enough for `Close` to name it; no tap or frame has to come first.
TEST_F(ScenarioRecorderTest, TheOpenDialogIsExpectedAtTheEnd) {
    rt::GameObject& sheet = rt::GameObject::Create("Sheet", menu);
    sheet.AddComponent<rt::Dialog>();
    rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {});
    const std::string path = dir.File("dialog.scn");
    ASSERT_TRUE(recorder.Open(path, {}, nullptr));
    recorder.Close();
    EXPECT_EQ(ReadLines(path), (Lines{"mode phone", "expect dialog Menu/Sheet"}));
}

// After a quit, neither the 10 frames nor the dialog check is written. An ending action closes the
// file at once, with the check, and appears as a comment, not as a `sim` step. The second `Close`
// then adds nothing.
TEST_F(ScenarioRecorderTest, NothingFollowsAQuitAndAnEndingActionClosesTheFile) {
    {
        rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {});
        const std::string path = dir.File("quit.scn");
        ASSERT_TRUE(recorder.Open(path, {}, nullptr));
        rt::UserInput::Tapped(connect);
        rt::Application::Quit();
        test.Frames(10);
        recorder.Close();
        EXPECT_EQ(ReadLines(path),
                  (Lines{"mode phone", "tap Menu/Connect", "# the app quit here"}));
        // Clears the quit before the second recorder starts, which has to record an app that is
        // still running.
        rt::Application::ResetQuit();
    }
    rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {});
    recorder.SetEndingActions({"restart-app"});
    const std::string path = dir.File("restart.scn");
    ASSERT_TRUE(recorder.Open(path, {}, nullptr));
    test.Frames(6);
    rt::DevicePanel::Instance().Trigger("restart-app");
    EXPECT_FALSE(recorder.IsOpen());
    rt::UserInput::Tapped(connect);
    recorder.Close();
    EXPECT_EQ(ReadLines(path),
              (Lines{"mode phone", "advance 0.1",
                     "# restart-app ended the recording: a scenario cannot go on from here",
                     "expect dialog none"}));
}

// The missing folder stops the open itself. On the full device only the writing fails, so `Open`
// has to check that its first lines got through before it reports success.
TEST_F(ScenarioRecorderTest, AFileThatCannotBeWrittenIsRefusedOrClosedWithAnError) {
    rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {});
    std::string error;
    EXPECT_FALSE(recorder.Open(dir.File("missing/folder.scn"), {}, &error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(recorder.IsOpen());

    // The device that is always full takes the open but no line.
    testing_support::LogCapture log;
    EXPECT_FALSE(recorder.Open("/dev/full", {}, &error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_FALSE(recorder.IsOpen());
    EXPECT_TRUE(log.Errors().empty()) << "a refused start is the caller's to report";
}

// SIGKILL cannot be caught, so the child gets no chance to flush or close. The steps found by the
// parent must have left the process as they were taken. The child acts on its own copy of the
// world; the file is what both see.
TEST_F(ScenarioRecorderTest, AKilledSessionLeavesEveryWholeStepItTook) {
    const std::string path = dir.File("killed.scn");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rt::ScenarioRecorder recorder(rt::ScenarioMode::Phone, {});
        // `_exit` skips destructors and the test framework's exit work, which belong to the
        // parent. `WIFSIGNALED` is then false and the parent's check fails.
        if (!recorder.Open(path, {"killed"}, nullptr))
            ::_exit(3);
        for (int i = 0; i < 50; ++i) {
            test.Frames(1);
            rt::UserInput::Tapped(connect);
            rt::UserInput::KeyPressed(rt::Key::Down, {});
        }
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended otherwise: " << status;
    Lines lines = ReadLines(path);
    // The heading and the mode make 2 lines; 50 rounds of `advance`, `tap` and `key` make 150.
    ASSERT_EQ(lines.size(), 2u + 150u);
    EXPECT_EQ(lines.back(), "key Down");
    EXPECT_EQ(FramesWaited(lines), 50);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(rt::ScenarioParser::Parse(text.str()).Ok());
}

}  // namespace
