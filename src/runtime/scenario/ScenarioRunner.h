#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/scenario/ScenarioStep.h"
#include "runtime/scenario/StepResult.h"

namespace rt {

enum class ScenarioMode { Phone, Desktop };

// Runs a scenario: a file of steps (see ScenarioParser for the text form)
// played headless in virtual time, with the trace written as JSON lines.
//
// Order of a run: the optional first step `mode phone|desktop [--sim
// NAME=VALUE]...` is read (the phone is the default), then the set-up
// callback builds the app for that mode in the already running virtual
// world and may add its own steps; the mode's switches are the set-up's to
// set before the app starts (TakeStartSwitches), or else are set right
// after it, before any frame;
// then every step's keyword is checked, so that an unknown step fails before
// anything runs; then the steps run in order. The first step that fails ends
// the run with "file.scn:LINE: what was expected and what was found". A step
// after which the app asked to quit ends the run too; it fails when steps
// are left.
//
// The generic steps (ScenarioSteps) are registered by the constructor:
//   advance SECONDS | frames N | press PATH | tap PATH|none | type PATH TEXT
//   key [Shift+]KEY | expect focus PATH|none [TEXT] | expect dialog PATH|none
//   expect text PATH TEXT | expect active PATH true|false
//   expect pref KEY VALUE | screenshot FILE | log TEXT
//   sim SWITCH CHOICE | sim ACTION
// The device panel's "app" switch (PauseSwitch) is there in every run.
// PATH is a path of object names from a root object ("MainMenu/Status").
class ScenarioRunner {
public:
    // Gets the step's words after its keyword.
    using StepHandler = std::function<StepResult(const std::vector<std::string>& args)>;
    using Setup = std::function<StepResult(ScenarioMode mode, ScenarioRunner& runner)>;
    // A preference entry as it is stored: integer, float or text.
    using PrefValue = std::variant<int32_t, float, std::string>;
    // The entry under a key, or nothing when there is none.
    using PrefReader = std::function<std::optional<PrefValue>(const std::string& key)>;
    // Captures the screen into a file of this plain name (already checked:
    // no folders, ending in ".png") in the data folder.
    using ScreenCapture = std::function<StepResult(const std::string& fileName)>;
    // A step as it will run: its keyword and the words after it (views of
    // the steps, valid while the plan reader runs).
    struct PlannedStep {
        std::string_view keyword;
        std::span<const std::string> args;
    };
    using PlanReader = std::function<void(const std::vector<PlannedStep>& plan)>;

    static constexpr int kExitPassed = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUnreadable = 2;
    // Scenario files larger than this are refused.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    ScenarioRunner();
    // The generic steps hold on to their runner.
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Adds a step under a keyword of one word or two ("expect host-call");
    // a step's first two words are matched before its first one. Adding a
    // keyword again replaces its handler. "mode", an empty keyword or one
    // with quotes, '#' or more than two words is refused with a log line.
    bool AddStep(const std::string& keyword, StepHandler handler);
    bool HasStep(const std::string& keyword) const;
    // A step that takes other steps through RunText: the step listener
    // hears the steps it takes, not the step itself, so that what it did
    // is heard once.
    bool AddDrivingStep(const std::string& keyword, StepHandler handler);
    // Runs the steps of one line of scenario text at once, as a file's
    // would run, for steps that drive other steps. "mode" is refused.
    StepResult RunText(const std::string& text);

    // The process-wide preference store is read unless another reader is
    // set; with an empty one, `expect pref` fails saying so.
    void SetPrefReader(PrefReader reader) { m_prefReader = std::move(reader); }
    const PrefReader& GetPrefReader() const { return m_prefReader; }
    // The default capture writes through rt::Screen; when the screen has no
    // capture hook, or with an empty capture, `screenshot` logs that it was
    // skipped and passes.
    void SetScreenCapture(ScreenCapture capture) { m_screenCapture = std::move(capture); }
    const ScreenCapture& GetScreenCapture() const { return m_screenCapture; }
    // Called once a run is set up and every keyword is known, before the
    // first step runs, with all its steps after `mode`: for what must learn
    // early what later steps will ask (the trace then keeps only what its
    // expectations count). Setting it again replaces it.
    void SetPlanReader(PlanReader reader) { m_planReader = std::move(reader); }

    // Hears each step as it starts, after its keyword was found.
    using StepListener = std::function<void(const ScenarioStep& step)>;
    void SetStepListener(StepListener listener) { m_stepListener = std::move(listener); }
    // RunFile calls it when the steps have ended, passed or not, while the
    // world still runs.
    void SetFinishListener(std::function<void()> listener) {
        m_finishListener = std::move(listener);
    }

    // The device-panel switches the mode step names, in order, for the
    // set-up to set while it builds the app; taking them leaves none for
    // the runner to set.
    using Switches = std::vector<std::pair<std::string, std::string>>;
    Switches TakeStartSwitches();

    // Runs parsed steps in the current world, which must be on the virtual
    // clock; `fileName` prefixes the messages.
    StepResult Run(const std::vector<ScenarioStep>& steps, const std::string& fileName,
                   const Setup& setup);

    // The app's entry point for `--scenario FILE`: reads and parses the
    // file, makes a virtual world and the trace writer on `trace`, runs, and
    // writes the outcome as one line on `report`. Returns kExitPassed,
    // kExitFailed (a step failed or the file is malformed) or
    // kExitUnreadable. No world may be running when it is called.
    int RunFile(const std::string& path, const Setup& setup, std::ostream& trace = std::cout,
                std::ostream& report = std::cerr);

private:
    struct Match {
        const std::string* keyword = nullptr;
        const StepHandler* handler = nullptr;
        size_t argsFrom = 0;
    };
    Match Lookup(const std::vector<std::string>& words) const;
    bool ReadMode(const std::vector<std::string>& words, ScenarioMode& mode);
    std::string UnknownKeyword(const std::vector<std::string>& words) const;
    // Tells the step listener of the step, unless it drives others.
    void Heard(const ScenarioStep& step, const Match& match) const;

    std::map<std::string, StepHandler> m_steps;
    PrefReader m_prefReader;
    ScreenCapture m_screenCapture;
    PlanReader m_planReader;
    StepListener m_stepListener;
    std::set<std::string> m_driving;
    std::function<void()> m_finishListener;
    Switches m_startSwitches;
    bool m_startSwitchesTaken = false;
};

}  // namespace rt
