/*
 * Drives the running app from the words of scenario steps and checks what the app shows, handing
 * back a StepResult that carries the reason for any failure. Register ties each handler to its
 * step name. A handler first checks its words, then looks up what they name (through FindByPath
 * for objects), and only then acts or compares. The handlers share no state of their own: what a
 * step leaves behind lives in the world, the keyboard focus, the dialogs and the preference store,
 * where the next step finds it.
 */
#include "runtime/scenario/ScenarioSteps.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/Prefs.h"
#include "runtime/platform/Screen.h"
#include "runtime/scenario/AccessibilitySteps.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Key.h"
#include "runtime/ui/Text.h"

namespace rt {

namespace {

using Args = std::vector<std::string>;

// The bound on seconds also bounds the frame count that Advance gets from its division, before
// lround turns it into a long.
constexpr double kMaxAdvanceSeconds = 3600.0;
// The limit holds for one step; a scenario that needs more frames repeats the step.
constexpr int kMaxFrames = 216000;  // an hour at 60 frames a second

// Succeeds only when the whole text is one number: "12" passes, while "12x", " 12" and "+12" fail.
// Parsing does not depend on the locale. A number too large for the type fails too, so callers
// need no overflow check of their own.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, code] = std::from_chars(text.data(), end, value);
    // Parsing stops without an error at the first character that does not fit, so the end position
    // has to be compared: "12x" stops at the x.
    return code == std::errc() && at == end && !text.empty();
}

// Gives the shortest text that reads back as the same float, so 0.1f shows as "0.1" where
// std::to_string would give "0.100000" and would turn 1e-7 into zeros.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, code] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return code == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Runs whole frames, stopping early when the app asks to quit.
void RunFrames(long frames) {
    World& world = World::Current();
    // Frames are asked for one at a time so that a quit request is seen between them. Stopping
    // early is not reported, so the calling step still succeeds.
    for (long i = 0; i < frames && !Application::QuitRequested(); ++i)
        world.RunFrames(1);
}

// Time passes in whole frames, so the seconds are rounded to the nearest frame: at 60 frames a
// second 0.5 runs 30 frames, and 0.005 runs none.
StepResult Advance(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: advance SECONDS");
    double seconds = 0.0;
    // The parser accepts "nan", and a NaN compares false with both bounds, so without the isfinite
    // test it would reach lround.
    if (!ParseNumber(args[0], seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > kMaxAdvanceSeconds)
        return StepResult::Fail("advance takes seconds from 0 to 3600, found " +
                                ScenarioParser::Quote(args[0]));
    RunFrames(std::lround(seconds / World::kFrameSeconds));
    return StepResult::Ok();
}

// The count is parsed as an int, so "1.5" fails at its point and a number beyond the int range
// fails in the parse, both with the same message as a count out of bounds.
StepResult Frames(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: frames N");
    int frames = 0;
    if (!ParseNumber(args[0], frames) || frames < 0 || frames > kMaxFrames)
        return StepResult::Fail("frames takes a whole number from 0 to " +
                                std::to_string(kMaxFrames) + ", found " +
                                ScenarioParser::Quote(args[0]));
    RunFrames(frames);
    return StepResult::Ok();
}

// The button a press or tap names, or null with why in `fail`.
Button* ButtonAt(const Args& args, const std::string& verb, StepResult& fail) {
    if (args.size() != 1) {
        fail = StepResult::Fail("usage: " + verb + " PATH");
        return nullptr;
    }
    std::string error;
    GameObject* object = ScenarioSteps::FindByPath(args[0], error);
    if (!object) {
        fail = StepResult::Fail("cannot " + verb + " " + args[0] + ": " + error);
        return nullptr;
    }
    // Only the object itself is asked for a button. Tap differs here: it climbs to the parents.
    auto* button = object->GetComponent<Button>();
    // On success `fail` is left as the caller set it, so callers must test the pointer and not the
    // result.
    if (!button)
        fail = StepResult::Fail("cannot " + verb + " " + args[0] + ": it has no button");
    return button;
}

// Presses the button directly, without the focus change and dialog check that TapButton makes. The
// conditions are tested one by one beforehand so that the message names the one that failed.
StepResult Press(const Args& args) {
    StepResult fail = StepResult::Ok();
    Button* button = ButtonAt(args, "press", fail);
    if (!button)
        return fail;
    GameObject* object = &button->GameObject();
    if (!object->ActiveInHierarchy())
        return StepResult::Fail("cannot press " + args[0] + ": it is not active");
    if (!button->Enabled())
        return StepResult::Fail("cannot press " + args[0] + ": its button is disabled");
    if (!button->Interactable())
        return StepResult::Fail("cannot press " + args[0] + ": its button is not interactable");
    // The button has the last word: it may still refuse after the tests above, and that fails the
    // step instead of passing unnoticed.
    if (!button->Press())
        return StepResult::Fail("cannot press " + args[0] + ": the button did not take the press");
    return StepResult::Ok();
}

// A tap as a person's: a dialog over the control takes it, and nothing is
// pressed; an input field tapped is edited. A tap on an object that no
// control holds (empty space) presses nothing and leaves the keyboard focus
// where it was. `none` is a tap that reached no control but ended the
// keyboard focus (a press let go away from its button).
StepResult Tap(const Args& args) {
    // The word is taken before any lookup, so a root object that is itself named "none" cannot be
    // tapped by that path.
    if (args.size() == 1 && args[0] == "none") {
        Focus::Instance().PointerPressed(nullptr);
        return StepResult::Ok();
    }
    if (args.size() != 1)
        return StepResult::Fail("usage: tap PATH|none");
    std::string error;
    GameObject* object = ScenarioSteps::FindByPath(args[0], error);
    if (!object)
        return StepResult::Fail("cannot tap " + args[0] + ": " + error);
    if (!object->ActiveInHierarchy())
        return StepResult::Fail("cannot tap " + args[0] + ": it is not active");
    Button* button = nullptr;
    // The nearest button at or above the object takes the tap, so tapping a label inside a button
    // presses the button. For "Menu/Play/Label" the search asks Label, then Play, then Menu, and
    // stops at the first that has one.
    for (GameObject* at = object; at && !button; at = at->Parent())
        button = at->GetComponent<Button>();
    if (button) {
        // The step succeeds whether or not the button was pressed; a tap that a dialog blocked
        // shows up in the trace, not as a failure.
        ScenarioSteps::TapButton(*button);
        return StepResult::Ok();
    }
    // TapButton makes this same check for buttons; here it covers input fields and objects without
    // a control.
    if (Dialog* top = Dialog::Top(); top && !top->Holds(*object)) {
        Focus::Instance().PointerPressed(nullptr);
        Trace::Emit("tap", {{"object", object->Path()}, {"blockedBy", top->GameObject().Path()}});
        return StepResult::Ok();
    }
    auto* field = object->GetComponent<InputField>();
    if (!field) {
        Trace::Emit("tap", {{"object", object->Path()}, {"pressed", "nothing"}});
        return StepResult::Ok();
    }
    // A field that is inactive or disabled cannot take the focus, so a tap on it counts as a press
    // away from any control.
    Focus::Instance().PointerPressed(field->IsActiveAndEnabled() ? field : nullptr);
    return StepResult::Ok();
}

// Strips the modifiers from the front and looks up what is left as the key's name:
// "Ctrl+Shift+Tab" becomes Tab with both modifiers set.
StepResult PressKey(const Args& args) {
    constexpr const char* kUsage =
        "usage: key [Ctrl+][Shift+]Tab|Escape|Enter|Space|Up|Down|Left|Right|Home|End|"
        "Backspace|PageUp|PageDown|A";
    if (args.size() != 1)
        return StepResult::Fail(kUsage);
    std::string_view name = args[0];
    KeyMods mods;
    constexpr std::string_view kCtrl = "Ctrl+";
    constexpr std::string_view kShift = "Shift+";
    mods.ctrl = name.starts_with(kCtrl);
    if (mods.ctrl)
        name.remove_prefix(kCtrl.size());
    // Shift is looked for after Ctrl has been cut off, so the order is fixed: "Shift+Ctrl+Tab"
    // would leave "Ctrl+Tab" as the key's name.
    mods.shift = name.starts_with(kShift);
    if (mods.shift)
        name.remove_prefix(kShift.size());
    std::optional<Key> key = KeyFromName(name);
    if (!key)
        return StepResult::Fail(std::string(kUsage) + "; found " + ScenarioParser::Quote(args[0]));
    Focus::Instance().Press(*key, mods);
    return StepResult::Ok();
}

// The focused control by its object's path, and optionally the text of the
// first Text under it (rows of a list share their path).
StepResult ExpectFocus(const Args& args) {
    if (args.empty() || args.size() > 2)
        return StepResult::Fail("usage: expect focus PATH|none [\"TEXT\"]");
    Component* focused = Focus::Instance().Current();
    // With nothing focused the found path reads "none", so the one comparison below serves both
    // the path form and the none form.
    std::string found = focused ? focused->GameObject().Path() : "none";
    if (found != args[0])
        return StepResult::Fail("expected the focus on " + args[0] + ", found it on " + found);
    if (args.size() == 1)
        return StepResult::Ok();
    // A control with no Text under it reads as an empty label, so an expected text of "" passes
    // for it.
    const Text* text = focused ? focused->GameObject().GetComponentInChildren<Text>() : nullptr;
    std::string label = text ? text->GetText() : "";
    if (label == args[1])
        return StepResult::Ok();
    return StepResult::Fail("expected the focused " + found + " to read " +
                            ScenarioParser::Quote(args[1]) + ", found " +
                            ScenarioParser::Quote(label));
}

// With a path the field's text is set whole; without one the text is typed
// at the caret of the field being edited, as keys would.
StepResult Type(const Args& args) {
    if (args.size() == 1) {
        // Without this check the text would have no field to go to, and the mistake would only
        // surface in a later step.
        if (!Focus::Instance().Editing())
            return StepResult::Fail("cannot type " + ScenarioParser::Quote(args[0]) +
                                    ": no text field is being edited");
        Focus::Instance().Type(args[0]);
        return StepResult::Ok();
    }
    if (args.size() != 2)
        return StepResult::Fail("usage: type [PATH] \"TEXT\"");
    std::string error;
    GameObject* object = ScenarioSteps::FindByPath(args[0], error);
    if (!object)
        return StepResult::Fail("cannot type into " + args[0] + ": " + error);
    auto* field = object->GetComponent<InputField>();
    if (!field)
        return StepResult::Fail("cannot type into " + args[0] + ": it has no input field");
    // The path form does not need the field to have the focus, but it does refuse a field that a
    // person could not edit at the moment.
    if (!field->IsActiveAndEnabled())
        return StepResult::Fail("cannot type into " + args[0] + ": it is not active and enabled");
    field->SetText(args[1]);
    return StepResult::Ok();
}

// Compares the path of the dialog that Dialog::Top names, and nothing else; another open dialog
// does not satisfy the step.
StepResult ExpectDialog(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: expect dialog PATH|none");
    const Dialog* top = Dialog::Top();
    std::string found = top ? top->GameObject().Path() : "none";
    if (found == args[0])
        return StepResult::Ok();
    return StepResult::Fail("expected the open dialog to be " + args[0] + ", found " + found);
}

StepResult ExpectText(const Args& args) {
    if (args.size() != 2)
        return StepResult::Fail("usage: expect text PATH \"TEXT\"");
    std::string error;
    GameObject* object = ScenarioSteps::FindByPath(args[0], error);
    if (!object)
        return StepResult::Fail("expected text of " + args[0] + ", but " + error);
    std::string found;
    // A Text on the object is asked before an input field, so when both are present the Text is
    // the one compared.
    if (auto* text = object->GetComponent<Text>())
        found = text->GetText();
    else if (auto* field = object->GetComponent<InputField>())
        found = field->GetText();
    else
        return StepResult::Fail("expected text of " + args[0] +
                                ", but it has no text or input field");
    if (found == args[1])
        return StepResult::Ok();
    return StepResult::Fail("expected text of " + args[0] + " to be " +
                            ScenarioParser::Quote(args[1]) + ", found " +
                            ScenarioParser::Quote(found));
}

// An object that cannot be found fails the step even when "false" is expected: being gone is not
// the same as being inactive.
StepResult ExpectActive(const Args& args) {
    if (args.size() != 2 || (args[1] != "true" && args[1] != "false"))
        return StepResult::Fail("usage: expect active PATH true|false");
    std::string error;
    GameObject* object = ScenarioSteps::FindByPath(args[0], error);
    if (!object)
        return StepResult::Fail("expected " + args[0] + " to be " +
                                (args[1] == "true" ? "active" : "inactive") + ", but " + error);
    bool expected = args[1] == "true";
    // The state in the hierarchy counts, so an object under an inactive parent is inactive
    // whatever its own setting.
    bool active = object->ActiveInHierarchy();
    if (active == expected)
        return StepResult::Ok();
    return StepResult::Fail("expected " + args[0] + " to be " +
                            (expected ? "active, found it inactive" : "inactive, found it active"));
}

// Whether the stored entry equals the expected text read as the entry's kind.
bool PrefMatches(const ScenarioRunner::PrefValue& stored, const std::string& expected) {
    // The kind of the stored entry decides how the expected text is read. A stored integer 5
    // matches "5" but not "5.0", a stored float 0.5 matches "0.5" and "5e-1", and a stored text
    // must match character for character.
    if (const auto* i = std::get_if<int32_t>(&stored)) {
        int32_t value = 0;
        return ParseNumber(expected, value) && value == *i;
    }
    if (const auto* f = std::get_if<float>(&stored)) {
        float value = 0.0f;
        // The expected text is read as a float, not a double, so that "0.1" rounds to the very
        // value a stored 0.1f has; a double 0.1 would differ from it.
        return ParseNumber(expected, value) && value == *f;
    }
    return std::get<std::string>(stored) == expected;
}

// The kind is named because values can look alike: the text "5" and the integer 5 would otherwise
// read the same in a failure message.
std::string PrefText(const ScenarioRunner::PrefValue& stored) {
    if (const auto* i = std::get_if<int32_t>(&stored))
        return "the integer " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&stored))
        return "the float " + FloatText(*f);
    return "the text " + ScenarioParser::Quote(std::get<std::string>(stored));
}

StepResult ExpectPref(const ScenarioRunner& runner, const Args& args) {
    if (args.size() != 2)
        return StepResult::Fail("usage: expect pref KEY VALUE");
    const auto& reader = runner.GetPrefReader();
    // The reader is a function that may be unset. The step then fails, since passing would claim a
    // check that was not made.
    if (!reader)
        return StepResult::Fail("expect pref: this run has no preference store to read");
    std::optional<ScenarioRunner::PrefValue> stored = reader(args[0]);
    std::string expected = "expected pref " + args[0] + " to be " + ScenarioParser::Quote(args[1]);
    if (!stored)
        return StepResult::Fail(expected + ", found no entry");
    if (PrefMatches(*stored, args[1]))
        return StepResult::Ok();
    // The stored value of a secret key stays out of the message; the author learns only that it
    // differs.
    if (Prefs::IsSecret(args[0]))
        return StepResult::Fail(expected + ", found another value (not shown: the key is secret)");
    return StepResult::Fail(expected + ", found " + PrefText(*stored));
}

// Accepts a bare file name such as "menu.png". The name must be longer than the suffix, so ".png"
// alone fails, as does any other name with a leading dot. The suffix is compared by case, so
// "menu.PNG" fails.
bool PlainPngName(const std::string& name) {
    constexpr std::string_view kSuffix = ".png";
    if (name.size() <= kSuffix.size() || name.size() > 200 || name.front() == '.')
        return false;
    // Both kinds of slash are refused whatever the platform, so a name accepted on one system is
    // accepted on another.
    if (name.find_first_of("/\\") != std::string::npos)
        return false;
    // The subtraction cannot wrap, because names no longer than the suffix were turned away above.
    return name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

StepResult Screenshot(const ScenarioRunner& runner, const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: screenshot FILE.png");
    if (!PlainPngName(args[0]))
        return StepResult::Fail(
            "screenshot takes a plain file name ending in .png (it is kept "
            "in the data folder), found " +
            ScenarioParser::Quote(args[0]));
    const auto& capture = runner.GetScreenCapture();
    // A run without a capture function skips the picture with a warning and goes on, so one
    // scenario serves runs with and without a screen.
    if (!capture) {
        Debug::LogWarning("screenshot " + args[0] + " skipped: this run has no screen to capture");
        return StepResult::Ok();
    }
    StepResult result = capture(args[0]);
    if (!result.ok)
        result.error = "screenshot " + args[0] + " failed: " + result.error;
    return result;
}

StepResult Log(const Args& args) {
    if (args.empty())
        return StepResult::Fail("usage: log \"TEXT\"");
    std::string text = args[0];
    // Unquoted words are joined by single spaces, so `log a b` and `log "a b"` trace the same
    // text.
    for (size_t i = 1; i < args.size(); ++i)
        text += " " + args[i];
    Trace::Emit("log", {{"level", "info"}, {"text", text}, {"source", "scenario"}});
    return StepResult::Ok();
}

StepResult Sim(const Args& args) {
    if (args.empty() || args.size() > 2)
        return StepResult::Fail("usage: sim SWITCH CHOICE, or sim ACTION");
    std::string error;
    // The number of words picks the call: two set a switch to a choice, one triggers an action.
    // Either call gives its reason through `error` when it returns false.
    bool done = args.size() == 2 ? DevicePanel::Instance().Set(args[0], args[1], &error)
                                 : DevicePanel::Instance().Trigger(args[0], &error);
    return done ? StepResult::Ok() : StepResult::Fail("sim: " + error);
}

}  // namespace

void ScenarioSteps::Register(ScenarioRunner& runner) {
    runner.AddStep("advance", Advance);
    runner.AddStep("frames", Frames);
    runner.AddStep("press", Press);
    runner.AddStep("tap", Tap);
    runner.AddStep("key", PressKey);
    runner.AddStep("expect focus", ExpectFocus);
    runner.AddStep("expect dialog", ExpectDialog);
    runner.AddStep("type", Type);
    runner.AddStep("expect text", ExpectText);
    runner.AddStep("expect active", ExpectActive);
    // This step and screenshot need the runner itself. They ask it for its reader or capture
    // function each time they run, so one set after Register still counts. The reference ties them
    // to this runner object, which must stay in place while the steps can run.
    runner.AddStep("expect pref", [&runner](const Args& args) { return ExpectPref(runner, args); });
    runner.AddStep("screenshot", [&runner](const Args& args) { return Screenshot(runner, args); });
    runner.AddStep("log", Log);
    runner.AddStep("sim", Sim);
    AccessibilitySteps::Register(runner);
}

void ScenarioSteps::TapButton(Button& button) {
    // The focus ends before the dialog check, so a blocked tap ends it too. It also comes before
    // the press, so that a focus set by what the press runs is not undone.
    Focus::Instance().PointerPressed(nullptr);
    if (Dialog* top = Dialog::Top(); top && !top->Holds(button.GameObject())) {
        Trace::Emit("tap", {{"object", button.GameObject().Path()},
                            {"blockedBy", top->GameObject().Path()}});
        return;
    }
    // The button's answer is dropped: a tap on a button that refuses the press simply does
    // nothing.
    button.Press();
}

// Splits the path at the first slash into a root name and a child path: "MainMenu/Panel/Status"
// gives "MainMenu" and "Panel/Status". A path without a slash gives an empty child path, for which
// the lookup counts on FindChild returning the root itself.
GameObject* ScenarioSteps::FindByPath(const std::string& path, std::string& error) {
    std::string_view rest = path;
    size_t slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    // Catches "", "/A", "A/" and "A//B". The test for an empty root name must come first, because
    // back() may not be called on an empty path.
    bool emptyName = rootName.empty() || path.back() == '/' || path.find("//") != std::string::npos;
    if (emptyName) {
        error = "the path " + ScenarioParser::Quote(path) + " has an empty name in it";
        return nullptr;
    }
    std::string_view childPath =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    bool rootFound = false;
    for (const auto& object : World::Current().Objects()) {
        // Roots already marked for destruction are passed over, so a path finds the new object
        // when one of the same name has replaced the old.
        if (object->Parent() || object->IsDestroyPending() || object->Name() != rootName)
            continue;
        rootFound = true;
        // Several roots may share a name. The search goes on when one lacks the child, and the
        // first match in the world's order wins.
        if (GameObject* found = object->FindChild(childPath))
            return found;
    }
    error = rootFound ? "no object at " + path
                      : "there is no root object named " + std::string(rootName);
    return nullptr;
}

std::optional<ScenarioRunner::PrefValue> ScenarioSteps::ReadStoredPref(const std::string& key) {
    Prefs& prefs = Prefs::Instance();
    // A missing key has to be told apart first, since the getters would answer with their defaults
    // and the key would end up reported as a text.
    if (!prefs.HasKey(key))
        return std::nullopt;
    // The store tells an entry's kind only through its getters: a getter of
    // another kind gives back whichever default it is handed.
    if (int32_t value = prefs.GetInt(key, 0); value == prefs.GetInt(key, 1))
        return value;
    // Two calls with different defaults are needed: a stored float 0 gives 0 both times, while a
    // text entry gives 0 and then 1. With a single call the two would look the same.
    if (float value = prefs.GetFloat(key, 0.0f); value == prefs.GetFloat(key, 1.0f))
        return value;
    // What is neither an integer nor a float is taken to be a text.
    return prefs.GetString(key);
}

// Follows the same rule as the screenshot step: no screen means a warning and success, and only a
// capture that was tried and failed is an error.
StepResult ScenarioSteps::CaptureScreen(const std::string& fileName) {
    if (!Screen::CanCapture()) {
        Debug::LogWarning("screenshot " + fileName + " skipped: this run has no screen to capture");
        return StepResult::Ok();
    }
    if (Screen::CaptureScreenshot(fileName))
        return StepResult::Ok();
    return StepResult::Fail("the screen could not be captured or saved (the log says why)");
}

}  // namespace rt
