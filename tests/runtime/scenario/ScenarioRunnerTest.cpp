/*
 * Plays small scenario scripts through the runner and checks the result, the error text with its
 * file and line, and the virtual frames that passed. A script is parsed, a set-up function builds
 * the app and may add steps, and the steps run in order until one fails or the app quits. The
 * first fixture does this in a world it holds itself; a null set-up there keeps the objects
 * already built. The second goes through `RunFile`, which makes its own world and answers with an
 * exit code, a report and a JSON trace.
 */
#include "runtime/scenario/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/core/RgbaImage.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Task.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/Prefs.h"
#include "runtime/platform/Screen.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "support/LifecycleProbe.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using Args = std::vector<std::string>;

// A press starts connecting; five seconds later the status says so.
class Connector : public rt::Component {
public:
    // Has to be set before the first press, because `OnConnect` writes through it at once.
    rt::Ref<rt::Text> status;
    void OnConnect() {
        status->SetText("VPN Connecting...");
        StartCoroutine(Finish());
    }

private:
    // At sixty frames a second the wait is 300 frames, so tests can stop just short of it or just
    // past it.
    rt::Task Finish() {
        co_await rt::WaitForSeconds(5.0f);
        status->SetText("VPN Connected");
    }
};

// Menu/Status (text), Menu/Connect (button), Menu/Name (input field),
// Menu/Panel/Hidden (a button under an inactive panel).
void BuildMenu() {
    // Needs a current world. Each call makes a new root named Menu, so a test that runs twice and
    // looks objects up by path should remove the old one first. Only the panel is switched off;
    // `Hidden` counts as inactive through its parent.
    rt::GameObject& menu = rt::GameObject::Create("Menu");
    auto& status = rt::GameObject::Create("Status", &menu).AddComponent<rt::Text>();
    status.SetText("Click the center button");
    rt::GameObject& connect = rt::GameObject::Create("Connect", &menu);
    auto& connector = connect.AddComponent<Connector>();
    connector.status = status;
    connect.AddComponent<rt::Button>().onClick += rt::Bind(&connector, &Connector::OnConnect);
    rt::GameObject::Create("Name", &menu).AddComponent<rt::InputField>();
    rt::GameObject& panel = rt::GameObject::Create("Panel", &menu);
    rt::GameObject::Create("Hidden", &panel).AddComponent<rt::Button>();
    panel.SetActive(false);
}

// Dereferences what it finds without a check, so call it only while `Menu/Status` exists.
std::string StatusText() {
    std::string error;
    return rt::ScenarioSteps::FindByPath("Menu/Status", error)->GetComponent<rt::Text>()->GetText();
}

// Tests may register switches and actions whose callbacks refer to their own local variables, so
// the device panel is emptied after each one.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ~ScenarioRunnerTest() override { rt::DevicePanel::Instance().Clear(); }

    rt::StepResult Run(const std::string& script) {
        auto parsed = rt::ScenarioParser::Parse(script);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        return runner.Run(parsed.steps, "t.scn",
                          [this](rt::ScenarioMode mode, rt::ScenarioRunner&) {
                              modes.push_back(mode);
                              BuildMenu();
                              return rt::StepResult::Ok();
                          });
    }

    testing_support::TestWorld test;
    rt::ScenarioRunner runner;
    std::vector<rt::ScenarioMode> modes;
};

// The press starts a wait of 300 frames. `advance 4.9` is 294 frames, so the status still says
// connecting; 7 more make 301 and pass the end. The steps that are not waits use no frames, or the
// total would be higher.
TEST_F(ScenarioRunnerTest, PlaysPressesTypingAndWaitsInVirtualTime) {
    auto result = Run(R"(mode desktop
        expect text Menu/Status "Click the center button"
        press Menu/Connect
        expect text Menu/Status "VPN Connecting..."
        advance 4.9
        expect text Menu/Status "VPN Connecting..."
        frames 7
        expect text Menu/Status "VPN Connected"
        type Menu/Name "Ann Lee"
        expect text Menu/Name "Ann Lee"
        expect active Menu/Connect true
        expect active Menu/Panel/Hidden false
        log "done")");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(modes, (std::vector<rt::ScenarioMode>{rt::ScenarioMode::Desktop}));
    EXPECT_EQ(test.World().FrameCount(), 294 + 7);
}

// The `expect` is on the fourth line and is checked after 60 of the 300 frames needed. The count
// staying at 60 shows that `advance 10` was not run.
TEST_F(ScenarioRunnerTest, MistakeFailsWithFileLineAndWhatWasExpected) {
    auto result = Run(R"(mode phone
        press Menu/Connect
        advance 1
        expect text Menu/Status "VPN Connected"
        advance 10)");
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error,
              "t.scn:4: expected text of Menu/Status to be \"VPN Connected\", found \"VPN "
              "Connecting...\"");
    EXPECT_EQ(test.World().FrameCount(), 60) << "nothing after the failed step runs";
}

// The set-up has run, since the menu can be read, but no step has: the status is unchanged
// although the script begins with a press. Keywords can be checked only after the set-up because
// it may add some. The 2 frames counted at the end are the test's own, one for each case.
TEST_F(ScenarioRunnerTest, UnknownStepFailsBeforeAnythingRuns) {
    struct Case {
        std::string step;
        std::string error;
    };
    for (const Case& c :
         {Case{"jump 3", "t.scn:3: unknown step \"jump\""},
          {"expect colour Menu/Status red", "t.scn:3: unknown step \"expect colour\""}}) {
        auto result = Run("press Menu/Connect\nadvance 1\n" + c.step + "\n");
        ASSERT_FALSE(result.ok) << c.step;
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
        EXPECT_EQ(StatusText(), "Click the center button");
        rt::Destroy(*rt::Find("Menu"));
        test.Frames(1);
    }
    EXPECT_EQ(test.World().FrameCount(), 2);
}

// A keyword may be two words; the function gets only the words after it. Here both calls receive
// two arguments, and the failure text it returns is given the file and line in front. The script
// has no `mode` step, so the set-up is told phone.
TEST_F(ScenarioRunnerTest, AppStepsAddedInSetUpGetTheirArgumentsAndReportTheirErrors) {
    std::vector<Args> calls;
    auto parsed = rt::ScenarioParser::Parse(
        "expect host-call com.example.Host login\n"
        "expect host-call com.example.Host logout\n");
    auto result =
        runner.Run(parsed.steps, "app.scn", [&](rt::ScenarioMode mode, rt::ScenarioRunner& r) {
            EXPECT_EQ(mode, rt::ScenarioMode::Phone) << "the phone is the default";
            r.AddStep("expect host-call", [&](const Args& args) {
                calls.push_back(args);
                if (args.size() == 2 && args[1] == "login")
                    return rt::StepResult::Ok();
                return rt::StepResult::Fail("expected a host call " + args[0] + " " + args[1] +
                                            ", found none");
            });
            return rt::StepResult::Ok();
        });
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error, "app.scn:2: expected a host call com.example.Host logout, found none");
    EXPECT_EQ(calls,
              (std::vector<Args>{{"com.example.Host", "login"}, {"com.example.Host", "logout"}}));
}

// The reader is installed during the set-up and called once the steps are known, before `note`
// runs. The plan leaves out the `mode` step, splits keyword from arguments and holds the arguments
// without their quotes, so `"a b"` arrives as one.
TEST_F(ScenarioRunnerTest, PlanReaderSeesEveryStepBeforeTheFirstRuns) {
    std::vector<std::string> seen;
    auto parsed = rt::ScenarioParser::Parse(
        "mode desktop\n"
        "note first\n"
        "expect host-call com.example.Host login \"a b\"\n"
        "advance 1\n");
    auto result =
        runner.Run(parsed.steps, "plan.scn", [&](rt::ScenarioMode, rt::ScenarioRunner& r) {
            r.AddStep("note", [&](const Args& args) {
                seen.push_back("ran note " + args[0]);
                return rt::StepResult::Ok();
            });
            r.AddStep("expect host-call", [](const Args&) { return rt::StepResult::Ok(); });
            r.SetPlanReader([&](const std::vector<rt::ScenarioRunner::PlannedStep>& plan) {
                for (const auto& step : plan) {
                    std::string line = "planned " + std::string(step.keyword);
                    for (const auto& arg : step.args)
                        line += " [" + arg + "]";
                    seen.push_back(line);
                }
            });
            return rt::StepResult::Ok();
        });
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "planned note [first]",
                        "planned expect host-call [com.example.Host] [login] [a b]",
                        "planned advance [1]",
                        "ran note first",
                    }));
}

// Covers faults found before any step can run. A bad or late `mode` is caught ahead of the set-up,
// so `setUp` stays false. A set-up that fails is reported on the line of the `mode` step, and an
// empty scenario has no line to name.
TEST_F(ScenarioRunnerTest, ModeAndSetUpFaultsAreReported) {
    auto parsed = rt::ScenarioParser::Parse("mode tablet\nadvance 1\n");
    auto result = runner.Run(parsed.steps, "m.scn", nullptr);
    EXPECT_EQ(result.error, "m.scn:1: usage: mode phone|desktop [--sim NAME=VALUE]...");

    bool setUp = false;
    parsed = rt::ScenarioParser::Parse("advance 1\nmode desktop\n");
    result = runner.Run(parsed.steps, "m.scn", [&](rt::ScenarioMode, rt::ScenarioRunner&) {
        setUp = true;
        return rt::StepResult::Ok();
    });
    EXPECT_EQ(result.error, "m.scn:2: mode must be the first step, before the app is set up");
    EXPECT_FALSE(setUp);

    parsed = rt::ScenarioParser::Parse("mode desktop\nadvance 1\n");
    result = runner.Run(parsed.steps, "m.scn", [](rt::ScenarioMode, rt::ScenarioRunner&) {
        return rt::StepResult::Fail("no config");
    });
    EXPECT_EQ(result.error, "m.scn:1: setting up the app for the desktop failed: no config");
    EXPECT_EQ(test.World().FrameCount(), 0);

    result = runner.Run({}, "m.scn", nullptr);
    EXPECT_EQ(result.error, "m.scn: the scenario has no steps");
}

// `TakeStartSwitches` hands the `--sim` pairs to the set-up, and the runner then leaves them
// alone: `a=b` names no switch here and still causes no error. Pairs that are not taken are set by
// the runner and must name a registered switch and one of its choices.
TEST_F(ScenarioRunnerTest, TheModesSwitchesAreTheSetUpsToSetOrSetBeforeAnyFrame) {
    auto& panel = rt::DevicePanel::Instance();
    std::vector<std::string> heard;
    auto addSwitch = [&] {
        panel.AddSwitch("signed-in", {"no", "yes"}, "no", [&](const std::string& value) {
            heard.push_back(value + "@" + std::to_string(test.World().FrameCount()));
        });
    };
    // Taken by the set-up, which sets them itself.
    rt::ScenarioRunner::Switches taken;
    auto parsed = rt::ScenarioParser::Parse("mode phone --sim signed-in=yes --sim a=b\nframes 1");
    auto result = runner.Run(parsed.steps, "m.scn", [&](rt::ScenarioMode, rt::ScenarioRunner& r) {
        taken = r.TakeStartSwitches();
        return rt::StepResult::Ok();
    });
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(taken, (rt::ScenarioRunner::Switches{{"signed-in", "yes"}, {"a", "b"}}));

    // Left to the runner: set after the set-up, before the first frame.
    parsed = rt::ScenarioParser::Parse("mode phone --sim signed-in=yes\nframes 1");
    result = runner.Run(parsed.steps, "m.scn", [&](rt::ScenarioMode, rt::ScenarioRunner&) {
        addSwitch();
        return rt::StepResult::Ok();
    });
    EXPECT_TRUE(result.ok) << result.error;
    // The first run used one frame, so `yes@1` means the switch was set before this run's own
    // frame. Adding the switch with its starting value `no` was not announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"yes@1"}));
    // The switch added by the previous run is still in the panel, so only the choice is wrong.
    parsed = rt::ScenarioParser::Parse("mode phone --sim signed-in=maybe\nframes 1");
    result = runner.Run(parsed.steps, "m.scn", nullptr);
    EXPECT_EQ(result.error,
              "m.scn:1: --sim signed-in=maybe: switch 'signed-in' has no choice 'maybe'");

    for (const char* wrong : {"mode phone --sim", "mode phone signed-in=yes",
                              "mode phone --sim =yes", "mode desktop --sim a="}) {
        parsed = rt::ScenarioParser::Parse(wrong);
        result = runner.Run(parsed.steps, "m.scn", nullptr);
        EXPECT_EQ(result.error, "m.scn:1: usage: mode phone|desktop [--sim NAME=VALUE]...")
            << wrong;
    }
    EXPECT_EQ(test.World().FrameCount(), 2);
}

// The first script fails on its tenth and last line, which shows that the nine before it passed.
// The listener heard all ten, so it is told of a step before the step's result is known.
TEST_F(ScenarioRunnerTest, TapsEditAFieldOrEndTheFocusAndTheOpenDialogIsExpected) {
    std::vector<std::string> started;
    runner.SetStepListener([&](const rt::ScenarioStep& step) { started.push_back(step.Text()); });
    auto result = Run(R"(key Tab
        expect focus Menu/Connect
        tap none
        expect focus none
        tap Menu/Name
        expect focus Menu/Name
        expect dialog none
        tap Menu/Status
        expect focus Menu/Name
        tap Menu/Nowhere)");
    // A tap beside the controls (on a text) keeps the field edited.
    EXPECT_EQ(result.error, "t.scn:10: cannot tap Menu/Nowhere: no object at Menu/Nowhere");
    EXPECT_EQ(started.size(), 10u);
    EXPECT_EQ(started.front(), "key Tab");

    rt::GameObject& sheet = rt::GameObject::Create("Sheet");
    sheet.AddComponent<rt::Dialog>();
    auto parsed = rt::ScenarioParser::Parse(R"(expect dialog Sheet
        tap Menu/Name
        expect focus none
        expect dialog none)");
    result = runner.Run(parsed.steps, "d.scn", nullptr);
    EXPECT_EQ(result.error, "d.scn:4: expected the open dialog to be none, found Sheet");
}

TEST_F(ScenarioRunnerTest, WrongArgumentsFailAndChangeNothing) {
    // Builds the menu once; the cases below pass a null set-up and share it.
    ASSERT_TRUE(Run("frames 1").ok);
    struct Case {
        std::string step;
        std::string error;
    };
    // Each entry is a step and a part of the error it must give. `nan` is neither below 0 nor
    // above 3600, so a check made of those two comparisons would let it through. An object that
    // does not exist is not taken as inactive, and the one-argument `type` needs a field that is
    // being edited.
    const Case cases[] = {
        {"advance", "usage: advance SECONDS"},
        {"advance soon", "advance takes seconds from 0 to 3600, found \"soon\""},
        {"advance -1", "found \"-1\""},
        {"advance 3601", "found \"3601\""},
        {"advance nan", "found \"nan\""},
        {"frames 1.5", "frames takes a whole number"},
        {"press", "usage: press PATH"},
        {"press Menu/Nope", "cannot press Menu/Nope: no object at Menu/Nope"},
        {"press Nope/Connect", "there is no root object named Nope"},
        {"press Menu//Connect", "has an empty name in it"},
        {"press Menu/Status", "cannot press Menu/Status: it has no button"},
        {"press Menu/Panel/Hidden", "cannot press Menu/Panel/Hidden: it is not active"},
        {"type Menu/Status \"x\"", "it has no input field"},
        {"expect text Menu/Connect \"x\"", "it has no text or input field"},
        {"expect active Menu/Status maybe", "usage: expect active PATH true|false"},
        {"expect active Menu/Gone false",
         "expected Menu/Gone to be inactive, but no object at Menu/Gone"},
        {"expect active Menu/Panel/Hidden true",
         "expected Menu/Panel/Hidden to be active, found it inactive"},
        {"screenshot ../x.png", "plain file name ending in .png"},
        {"screenshot a/b.png", "plain file name"},
        {"screenshot shot.bmp", "plain file name"},
        {"sim wifi", "sim: no device action named 'wifi'"},
        {"sim a b c", "usage: sim"},
        {"log", "usage: log"},
        {"key", "usage: key [Ctrl+][Shift+]Tab|Escape"},
        {"key Ctrl+", "found \"Ctrl+\""},
        {"key tab", "found \"tab\""},
        {"key Shift+", "found \"Shift+\""},
        {"tap Menu/Nowhere", "cannot tap Menu/Nowhere: no object at Menu/Nowhere"},
        {"tap Menu/Panel/Hidden", "cannot tap Menu/Panel/Hidden: it is not active"},
        {"tap", "usage: tap PATH|none"},
        {"type \"x\"", "no text field is being edited"},
        {"expect dialog", "usage: expect dialog PATH|none"},
        {"expect focus", "usage: expect focus PATH|none"},
        {"expect focus Menu/Connect", "expected the focus on Menu/Connect, found it on none"},
    };
    for (const Case& c : cases) {
        auto parsed = rt::ScenarioParser::Parse(c.step);
        ASSERT_TRUE(parsed.Ok()) << c.step;
        auto result = runner.Run(parsed.steps, "w.scn", nullptr);
        ASSERT_FALSE(result.ok) << c.step;
        EXPECT_EQ(result.error.rfind("w.scn:1: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.error), std::string::npos)
            << c.step << " -> " << result.error;
    }
    // The single frame is the one from `frames 1` above, so no case let time pass.
    EXPECT_EQ(test.World().FrameCount(), 1);
    EXPECT_EQ(StatusText(), "Click the center button");
}

// Enter presses the focused button, which opens the sheet and makes `connects` 1. While the sheet
// is open the focus moves within it, and a tap on Connect is no error but does not count. Closing
// the sheet gives the focus back to Connect, and the next tap makes it 2.
TEST_F(ScenarioRunnerTest, KeysDriveTheFocusAndTapsStopAtAnOpenDialog) {
    auto parsed = rt::ScenarioParser::Parse(R"(key Tab
        expect focus Menu/Connect
        key Enter
        expect text Menu/Status "VPN Connecting..."
        key Shift+Tab
        expect focus Menu/Sheet/Ok "Ok"
        tap Menu/Connect
        expect connects 1
        tap Menu/Sheet/Ok
        expect focus Menu/Connect
        tap Menu/Connect
        expect connects 2)");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    int connects = 0;
    auto result = runner.Run(parsed.steps, "k.scn", [&](rt::ScenarioMode, rt::ScenarioRunner& r) {
        BuildMenu();
        rt::GameObject& connect = *rt::Find("Menu/Connect");
        connect.GetComponent<rt::Button>()->onClick += [&] { ++connects; };
        // Connecting brings up a sheet whose Ok button closes it.
        rt::GameObject& sheet = rt::GameObject::Create("Sheet", rt::Find("Menu"));
        sheet.AddComponent<rt::Dialog>();
        rt::GameObject& ok = rt::GameObject::Create("Ok", &sheet);
        ok.AddComponent<rt::Text>().SetText("Ok");
        ok.AddComponent<rt::Button>().onClick += [&sheet] { sheet.SetActive(false); };
        sheet.SetActive(false);
        // Connect now has three handlers: the one from `BuildMenu`, the counter and this one. They
        // run during the steps, after this set-up has returned, so what they refer to must still
        // be alive by then.
        connect.GetComponent<rt::Button>()->onClick += [&sheet] { sheet.SetActive(true); };
        r.AddStep("expect connects", [&](const Args& args) {
            return std::to_string(connects) == args[0]
                       ? rt::StepResult::Ok()
                       : rt::StepResult::Fail("connects: " + std::to_string(connects));
        });
        return rt::StepResult::Ok();
    });
    EXPECT_TRUE(result.ok) << result.error;
}

// The stored kind decides how the expected word is compared: `3.0` does not match the integer 3,
// while `1.25` matches the float. A key for which the reader returns nothing is reported as having
// no entry. A null reader is an error of its own, not an empty store.
TEST_F(ScenarioRunnerTest, ExpectPrefComparesAsTheStoredKind) {
    ASSERT_TRUE(Run("frames 0").ok);
    runner.SetPrefReader(nullptr);
    auto result = Run("expect pref m_VideoNum 0");
    EXPECT_EQ(result.error, "t.scn:1: expect pref: this run has no preference store to read");

    runner.SetPrefReader(
        [](const std::string& key) -> std::optional<rt::ScenarioRunner::PrefValue> {
            if (key == "m_VideoNum")
                return int32_t{3};
            if (key == "m_Time")
                return 1.25f;
            if (key == "Name")
                return std::string("Ann Lee");
            return std::nullopt;
        });
    auto check = [&](const std::string& step) {
        auto parsed = rt::ScenarioParser::Parse(step);
        return runner.Run(parsed.steps, "p.scn", nullptr);
    };
    for (std::string passing :
         {"expect pref m_VideoNum 3", "expect pref m_Time 1.25", "expect pref Name \"Ann Lee\""})
        EXPECT_TRUE(check(passing).ok) << passing;
    struct Case {
        std::string step;
        std::string error;
    };
    for (const Case& c : {
             Case{"expect pref m_VideoNum 4",
                  "expected pref m_VideoNum to be \"4\", found the integer 3"},
             {"expect pref m_VideoNum 3.0",
              "expected pref m_VideoNum to be \"3.0\", found the integer 3"},
             {"expect pref m_Time 1.3", "expected pref m_Time to be \"1.3\", found the float 1.25"},
             {"expect pref Name Ann",
              "expected pref Name to be \"Ann\", found the text \"Ann Lee\""},
             {"expect pref Missing 1", "expected pref Missing to be \"1\", found no entry"},
         })
        EXPECT_EQ(check(c.step).error, "p.scn:1: " + c.error) << c.step;
}

TEST_F(ScenarioRunnerTest, ExpectPrefReadsTheStoreByDefaultAndHidesSecrets) {
    auto& prefs = rt::Prefs::Instance();
    prefs.SetInt("m_VideoNum", 2);
    prefs.SetFloat("m_Time", 0.5f);
    prefs.SetString("Name", "Ann");
    prefs.SetString("token", "s3cr3t");
    rt::Prefs::MarkSecret("token");
    auto result =
        Run("expect pref m_VideoNum 2\n"
            "expect pref m_Time 0.5\n"
            "expect pref Name Ann\n"
            "expect pref token s3cr3t\n"
            "expect pref token guess\n");
    EXPECT_EQ(result.error,
              "t.scn:5: expected pref token to be \"guess\", found another value (not shown: the "
              "key is secret)");
}

// With no capture hook the step passes, logs that it was skipped and writes no file. With a hook
// it saves into the data folder. Once a screen is there, a capture that returns nothing fails the
// step.
TEST_F(ScenarioRunnerTest, ScreenshotIsSkippedWithoutAScreenAndWrittenWithOne) {
    testing_support::LogCapture logs;
    EXPECT_TRUE(Run("screenshot first.png").ok);
    EXPECT_TRUE(logs.Contains("screenshot first.png skipped"));
    EXPECT_FALSE(std::filesystem::exists(test.DataDir() / "first.png"));

    bool broken = false;
    rt::Screen::SetCaptureHook([&]() -> std::optional<rt::RgbaImage> {
        if (broken)
            return std::nullopt;
        // Two by two pixels of four bytes each need the 16 bytes given.
        return rt::RgbaImage{2, 2, std::vector<uint8_t>(16, 200)};
    });
    runner.AddStep("break-screen", [&](const Args&) {
        broken = true;
        return rt::StepResult::Ok();
    });
    auto parsed = rt::ScenarioParser::Parse("screenshot menu.png\n");
    auto result = runner.Run(parsed.steps, "s.scn", nullptr);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(std::filesystem::exists(test.DataDir() / "menu.png"));
    parsed = rt::ScenarioParser::Parse("break-screen\nscreenshot broken.png\n");
    result = runner.Run(parsed.steps, "s.scn", nullptr);
    EXPECT_EQ(result.error,
              "s.scn:2: screenshot broken.png failed: the screen could not be captured or saved "
              "(the log says why)");
    // The hook refers to the local `broken` and is set through a static call, so it has to be
    // removed before the test returns.
    rt::Screen::SetCaptureHook(nullptr);
}

// A choice the switch does not have is refused before anything changes: the callback is not called
// a third time and the value stays at `no fill`.
TEST_F(ScenarioRunnerTest, SimStepsSetDeviceSwitchesAndTriggerActions) {
    std::vector<std::string> heard;
    auto& panel = rt::DevicePanel::Instance();
    panel.AddSwitch("interstitial", {"ready", "no fill"}, "ready",
                    [&](const std::string& value) { heard.push_back("interstitial=" + value); });
    panel.AddAction("pause", [&] { heard.push_back("pause"); });
    auto result = Run("sim interstitial \"no fill\"\nsim pause\nsim interstitial broken\n");
    EXPECT_EQ(result.error, "t.scn:3: sim: switch 'interstitial' has no choice 'broken'");
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial=no fill", "pause"}));
    EXPECT_EQ(panel.Value("interstitial"), "no fill");
}

TEST_F(ScenarioRunnerTest, SimAppPausesAndResumesTheApp) {
    // Created before the run, so it is there to hear both changes.
    auto& probe = rt::GameObject::Create("probe").AddComponent<testing_support::LifecycleProbe>();
    auto result = Run("sim app paused\nframes 1\nsim app running\n");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"pause=1", "pause=0"}));
}

// A quit counts as a failure only if steps remain: here two do, and the frame count of 2 shows
// that `advance 1` was not played. With the quit on the last line the run passes. The second run
// gets through `frames 2` first, so the earlier quit does not carry over.
TEST_F(ScenarioRunnerTest, QuittingEndsTheRunAndFailsWhenStepsAreLeft) {
    runner.AddStep("quit-after", [](const Args&) {
        rt::Application::Quit();
        return rt::StepResult::Ok();
    });
    auto result = Run("frames 2\nquit-after\nadvance 1\nexpect text Menu/Status x\n");
    EXPECT_EQ(result.error, "t.scn:2: the app quit during this step; 2 later steps were not run");
    EXPECT_EQ(test.World().FrameCount(), 2);

    rt::Destroy(*rt::Find("Menu"));
    result = Run("frames 2\nquit-after\n");
    EXPECT_TRUE(result.ok) << result.error;
}

// An exception from a step is turned into an ordinary failure with its line, so the caller of
// `Run` does not have to catch it.
TEST_F(ScenarioRunnerTest, StepErrorsThrownByTheAppAreReportedNotRaised) {
    runner.AddStep("boom",
                   [](const Args&) -> rt::StepResult { throw std::runtime_error("bad state"); });
    EXPECT_EQ(Run("boom").error, "t.scn:1: the step raised an error: bad state");
}

// A keyword has to be one or two words that the parser could produce. It splits lines at spaces
// and drops comments, so a leading or doubled space or `#x` could not match. `mode` belongs to the
// runner. A refused step is not registered, as `HasStep` shows.
TEST_F(ScenarioRunnerTest, RefusesKeywordsItCannotMatch) {
    auto ok = [](const Args&) { return rt::StepResult::Ok(); };
    for (std::string keyword : {"", "mode", "a b c", "with\"quote", "#x", " lead", "a  b"})
        EXPECT_FALSE(runner.AddStep(keyword, ok)) << keyword;
    EXPECT_FALSE(runner.AddStep("fine", nullptr));
    EXPECT_FALSE(runner.HasStep("fine"));
    EXPECT_TRUE(runner.AddStep("expect host-call", ok));
    EXPECT_TRUE(runner.HasStep("expect host-call"));
}

// RunFile makes its own world, so these tests have none.
class ScenarioFileTest : public ::testing::Test {
protected:
    ScenarioFileTest() { rt::Debug::SetEchoToStderr(false); }
    ~ScenarioFileTest() override { rt::DevicePanel::Instance().Clear(); }

    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. An empty name gives the folder itself: opening it for writing fails
    // quietly and nothing is written.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (m_dir.Path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Empties both streams first, so what a test reads afterwards comes from the latest run alone.
    // The runner is new each time and keeps no steps from an earlier one.
    int RunFile(const std::string& path) {
        trace.str("");
        report.str("");
        rt::ScenarioRunner runner;
        return runner.RunFile(path, Setup, trace, report);
    }
    // Runs inside the world that `RunFile` has made, which is why `World::Current` can be used.
    // Loading the menu as a registered scene also gives the trace its `scene` event.
    static rt::StepResult Setup(rt::ScenarioMode, rt::ScenarioRunner&) {
        rt::SceneManager::Register("Menu", BuildMenu);
        rt::World::Current().LoadSceneNow("Menu");
        rt::DevicePanel::Instance().AddSwitch("fill", {"yes", "no"}, "yes", nullptr);
        return rt::StepResult::Ok();
    }
    // A line that is not valid JSON makes `parse` throw, which fails the test.
    std::vector<nlohmann::json> TraceEvents() const {
        std::vector<nlohmann::json> events;
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    std::ostringstream trace;
    std::ostringstream report;

private:
    // A folder of its own: test processes run side by side and may place
    // their fixtures at the same address.
    testing_support::TempDir m_dir;
};

// The report's 6 steps include `mode`. The 5.5 seconds pass the 5 the connection takes. The set of
// kinds is compared whole, so an event of another kind would fail the test. No world may be left
// when `RunFile` returns.
TEST_F(ScenarioFileTest, PassingRunTracesEachEventAsOneJsonLine) {
    std::string path = Write("pass.scn",
                             "mode phone\n"
                             "sim fill no\n"
                             "press Menu/Connect\n"
                             "advance 5.5\n"
                             "log \"connected\"\n"
                             "expect text Menu/Status \"VPN Connected\"\n");
    EXPECT_EQ(RunFile(path), rt::ScenarioRunner::kExitPassed);
    EXPECT_NE(report.str().find("pass.scn: passed, 6 steps in 5.5"), std::string::npos)
        << report.str();
    std::set<std::string> kinds;
    for (const auto& event : TraceEvents()) {
        ASSERT_TRUE(event.contains("t") && event.contains("kind")) << event.dump();
        kinds.insert(event["kind"].get<std::string>());
        if (event["kind"] == "scene") {
            EXPECT_EQ(event["name"], "Menu");
        }
        if (event["kind"] == "press") {
            EXPECT_EQ(event["object"], "Menu/Connect");
        }
        if (event["kind"] == "log" && event.value("source", "") == "scenario") {
            EXPECT_EQ(event["text"], "connected");
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"step", "scene", "device", "press", "log"}));
    EXPECT_FALSE(rt::World::Exists());
}

TEST_F(ScenarioFileTest, FailingRunPrintsTheFileLineAndExpectationAndExitsNonZero) {
    std::string path = Write("fail.scn",
                             "# a connect that is checked too early\n"
                             "mode phone\n"
                             "press Menu/Connect\n"
                             "advance 1.5\n"
                             "expect text Menu/Status \"VPN Connected\"\n");
    EXPECT_EQ(RunFile(path), rt::ScenarioRunner::kExitFailed);
    EXPECT_EQ(report.str(), path +
                                ":5: expected text of Menu/Status to be \"VPN Connected\", found "
                                "\"VPN Connecting...\"\n");
}

// A file that cannot be taken in, such as a folder, a missing path or one byte over the limit, has
// an exit code apart from one that was read but does not parse. The latter exits like a failed
// run.
TEST_F(ScenarioFileTest, UnreadableOrMalformedFilesAreRefusedWithTheirReason) {
    EXPECT_EQ(RunFile(Write("", "")), rt::ScenarioRunner::kExitUnreadable) << "a folder";
    EXPECT_NE(report.str().find("not a regular file"), std::string::npos);
    std::string missing = Write("x", "") + ".missing";
    EXPECT_EQ(RunFile(missing), rt::ScenarioRunner::kExitUnreadable);
    EXPECT_EQ(report.str(), missing + ": cannot read the scenario: no such file\n");
    std::string big = Write("big.scn", std::string(rt::ScenarioRunner::kMaxFileBytes + 1, '#'));
    EXPECT_EQ(RunFile(big), rt::ScenarioRunner::kExitUnreadable);
    std::string bad = Write("bad.scn", "mode phone\nlog \"open\n");
    EXPECT_EQ(RunFile(bad), rt::ScenarioRunner::kExitFailed);
    EXPECT_EQ(report.str(), bad + ":2: quoted text is not closed\n");
    // Speaks for the last file only, since `RunFile` clears the trace each time.
    EXPECT_TRUE(trace.str().empty()) << "nothing runs";
}

TEST_F(ScenarioFileTest, RefusesToRunBesideAnotherWorld) {
    std::string path = Write("w.scn", "advance 1\n");
    // Kept alive through the call; `RunFile` must refuse rather than use or replace it.
    rt::World other;
    EXPECT_EQ(RunFile(path), rt::ScenarioRunner::kExitFailed);
    EXPECT_NE(report.str().find("a world is already running"), std::string::npos);
}

}  // namespace

namespace {

// A step that takes others is heard through the steps it takes, once each,
// and a step it takes that fails fails it with that step named.
TEST_F(ScenarioRunnerTest, ADrivingStepIsHeardThroughTheStepsItTakes) {
    // `both` itself is not in `heard`, only the steps it passes to `RunText`. An ordinary step
    // after it is heard as usual, so the listener gets one flat list in the order of play.
    std::vector<std::string> heard;
    runner.SetStepListener([&](const rt::ScenarioStep& step) { heard.push_back(step.Text()); });
    ASSERT_TRUE(runner.AddDrivingStep("both", [this](const std::vector<std::string>& args) {
        for (const std::string& text : args)
            if (rt::StepResult result = runner.RunText(text); !result.ok)
                return result;
        return rt::StepResult::Ok();
    }));
    auto result = Run(R"(both "key Tab" "frames 2"
        log "after")");
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(heard, (std::vector<std::string>{"key Tab", "frames 2", "log \"after\""}));

    // The inner text is only known when `both` runs, so `frames 1` is played before `warp` is
    // found to be unknown. The error carries the line of the `both` step. `mode` cannot be taken
    // this way either, because it is not a step like the others.
    result = Run(R"(both "frames 1" "warp 9")");
    EXPECT_EQ(result.error, "t.scn:1: unknown step \"warp\"");
    result = Run(R"(both "mode phone")");
    EXPECT_EQ(result.error, "t.scn:1: unknown step \"mode\"");
}

}  // namespace
