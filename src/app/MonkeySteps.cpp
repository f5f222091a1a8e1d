/*
 * Adds two scenario steps that drive the app by writing other steps as text and running them
 * through the same runner. "monkey" draws each step from a seeded generator and from what the
 * screen and the panel offer at that moment; "monkey-recover" takes a fixed route back to a quiet
 * state. Both go through one function that traces a step and then runs it, and both stop at the
 * first step that fails. A seed therefore repeats a run only if the app shows the same things at
 * the same points.
 */
#include "app/MonkeySteps.h"

#include <charconv>
#include <set>

#include "runtime/core/GameObject.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/InputField.h"

namespace velmora {

namespace {

using Args = std::vector<std::string>;

// Steps a person on the phone cannot take, or that end the run.
const std::set<std::string> kLeftOut = {"exit", "restart-app"};

const char* const kKeys[] = {"Tab",  "Shift+Tab", "Escape", "Enter", "Space", "Up",
                             "Down", "Left",      "Right",  "Home",  "End",   "Backspace"};
const char* const kTexts[] = {"", "a", "Ge", "united", "zz", "Türkiye", "  ", "1"};
const char* const kPauses[] = {"0.05", "0.2", "0.5", "1", "3", "11"};

// std::uniform_int_distribution differs between libraries; a seed must
// give the same steps everywhere.
size_t Pick(std::mt19937& random, size_t count) {
    // count must not be 0. The generator's sequence is fixed by the C++ standard and the remainder
    // is plain arithmetic: a draw of 23 with count 10 gives 3.
    return static_cast<size_t>(random() % count);
}

template <typename T>
std::vector<T*> Showing() {
    // The order is that of the world's objects, so a seed's choice depends on it. The pointers are
    // for use at once, before a step runs and changes the world.
    std::vector<T*> found;
    for (const auto& object : rt::World::Current().Objects())
        if (object->ActiveInHierarchy())
            if (T* component = object->GetComponent<T>(); component && component->Enabled())
                found.push_back(component);
    return found;
}

// Rows of a list share a path, which names the first of them: a step can
// reach only that one.
bool NamedByPath(rt::GameObject& object) {
    // The error text is not needed: a path that finds nothing or another object gives false either
    // way.
    std::string error;
    return rt::ScenarioSteps::FindByPath(object.Path(), error) == &object;
}

bool& Recovering() {
    // Shared by the two steps through the trace: true only while monkey-recover runs, which marks
    // its steps as "recovery".
    static bool recovering = false;
    return recovering;
}

std::optional<int> Number(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" and an empty text are refused, while "-5" is taken.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string MonkeySteps::Draw(std::mt19937& random) {
    const auto& controls = rt::DevicePanel::Instance().Controls();
    // Out of ten draws four go to buttons, two to keys, one to typing, two to the panel and one to
    // a pause. A branch that finds nothing to act on breaks out to the pause as well, so a step
    // always comes back.
    switch (Pick(random, 10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            std::vector<rt::Button*> buttons = Showing<rt::Button>();
            if (buttons.empty())
                break;
            rt::Button* button = buttons[Pick(random, buttons.size())];
            if (!NamedByPath(button->GameObject()))
                break;
            // A press needs a button that takes it; a tap goes where a finger would.
            const bool press = button->Interactable() && Pick(random, 4) == 0;
            return (press ? "press " : "tap ") + button->GameObject().Path();
        }
        case 4:
        case 5:
            return std::string("key ") + kKeys[Pick(random, std::size(kKeys))];
        case 6: {
            std::vector<rt::InputField*> fields = Showing<rt::InputField>();
            if (fields.empty())
                break;
            rt::InputField* field = fields[Pick(random, fields.size())];
            if (!NamedByPath(field->GameObject()))
                break;
            // Quoted because some of the texts are empty or only spaces and would otherwise not
            // arrive as one argument.
            return "type " + field->GameObject().Path() + " " +
                   rt::ScenarioParser::Quote(kTexts[Pick(random, std::size(kTexts))]);
        }
        case 7:
        case 8: {
            // Switches and actions drawn apart: actions are fewer, and most
            // of what goes wrong starts with one.
            const bool action = Pick(random, 2) == 0;
            std::vector<const rt::DevicePanel::Control*> found;
            for (const auto& control : controls)
                if ((control.kind == rt::DevicePanel::Control::Kind::Action) == action &&
                    !kLeftOut.count(control.name))
                    found.push_back(&control);
            if (found.empty())
                break;
            const rt::DevicePanel::Control& control = *found[Pick(random, found.size())];
            if (action)
                return "sim " + control.name;
            return "sim " + control.name + " " +
                   control.choices[Pick(random, control.choices.size())];
        }
        default:
            break;
    }
    return std::string("advance ") + kPauses[Pick(random, std::size(kPauses))];
}

rt::StepResult MonkeySteps::Recover(const Take& take) {
    auto& panel = rt::DevicePanel::Instance();
    // Escape, as a person would, until no dialog holds the input.
    auto closeDialogs = [&take]() -> rt::StepResult {
        // At most eight rounds, so a dialog that ignores Escape cannot hold the run forever. Ok
        // therefore means that the steps worked, not that no dialog is left.
        for (int i = 0; i < 8 && rt::Dialog::Top(); ++i)
            for (const char* step : {"key Escape", "advance 0.1"})
                if (rt::StepResult result = take(step); !result.ok)
                    return result;
        return rt::StepResult::Ok();
    };
    // The app is set running before anything else, and the list is complete before its first step
    // runs.
    std::vector<std::string> steps = {"sim app running"};
    for (const auto& control : panel.Controls())
        if (control.name == "close-ad" || control.name == "close-browser")
            steps.push_back("sim " + control.name);
    // The world a connect can succeed in, where the run has those switches.
    const std::pair<const char*, const char*> world[] = {
        {"backend", "verifies"},   {"force-login", "false"}, {"sign-in", "continue"},
        {"interstitial", "ready"}, {"ad-autoclose", "on"},   {"facebook", "ok"}};
    // Value is empty for a switch this run does not have, and a step for it is left out.
    for (const auto& [name, value] : world)
        if (panel.Value(name))
            steps.push_back(std::string("sim ") + name + " " + value);
    for (const std::string& step : steps)
        if (rt::StepResult result = take(step); !result.ok)
            return result;
    if (rt::StepResult result = closeDialogs(); !result.ok)
        return result;
    // Long enough for a connecting loop, an ad and a request's time-out.
    if (rt::StepResult result = take("advance 12"); !result.ok)
        return result;
    // The wait may have let running work open new dialogs, which would stand before the disconnect
    // button.
    if (rt::StepResult result = closeDialogs(); !result.ok)
        return result;
    // The button shows only in some states; where it is missing or hidden there is nothing to tap.
    if (rt::GameObject* disconnect = rt::Find("MainMenu/DisconnectButton");
        disconnect && disconnect->ActiveInHierarchy()) {
        for (const char* step : {"tap MainMenu/DisconnectButton", "advance 2"})
            if (rt::StepResult result = take(step); !result.ok)
                return result;
    }
    return closeDialogs();
}

void MonkeySteps::Add(rt::ScenarioRunner& runner) {
    // Traced, then run as the file's own steps would.
    auto take = [&runner](const std::string& text) {
        rt::Trace::Emit("monkey", {{"step", text}, {"recovery", Recovering()}});
        rt::StepResult result = runner.RunText(text);
        if (!result.ok)
            return rt::StepResult::Fail("monkey step failed: " + result.error);
        return rt::StepResult::Ok();
    };
    runner.AddDrivingStep("monkey", [take](const Args& args) {
        std::optional<int> seed = args.size() == 2 ? Number(args[0]) : std::nullopt;
        std::optional<int> count = args.size() == 2 ? Number(args[1]) : std::nullopt;
        if (!seed || !count || *count < 0 || *count > 10000)
            return rt::StepResult::Fail("usage: monkey SEED COUNT (COUNT from 0 to 10000)");
        // A negative seed wraps round to a large unsigned one: -1 becomes 4294967295.
        std::mt19937 random(static_cast<uint32_t>(*seed));
        // Draw is called anew after each step has run, so that it sees the screen that step left.
        for (int i = 0; i < *count; ++i)
            if (rt::StepResult result = take(Draw(random)); !result.ok)
                return result;
        return rt::StepResult::Ok();
    });
    runner.AddDrivingStep("monkey-recover", [take](const Args& args) {
        if (!args.empty())
            return rt::StepResult::Fail("usage: monkey-recover");
        Recovering() = true;
        rt::StepResult result = Recover(take);
        // Recover reports a failure by its result, so the mark is cleared then too.
        Recovering() = false;
        return result;
    });
}

}  // namespace velmora
