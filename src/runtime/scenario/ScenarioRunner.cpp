/*
 * Plays scenario steps by looking up their keywords in a table of handlers. RunFile reads and
 * parses a file, makes the virtual world and the trace writer, and calls Run, which reads the
 * mode, sets up the app, checks the keywords and then calls the handlers in order. A handler can
 * call RunText to take further steps through the same table. Failures travel back as StepResult
 * values, and RunFile turns the last one into a report line and an exit code. The set-up must come
 * before the keyword check, because it may add steps of its own.
 */
#include "runtime/scenario/ScenarioRunner.h"

#include <optional>
#include <sstream>
#include <utility>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/PauseSwitch.h"
#include "runtime/platform/RegularFile.h"
#include "runtime/scenario/AnnouncementTrace.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/scenario/TraceWriter.h"

namespace rt {

namespace {

// On failure `source` is left alone and `error` holds the reason with a prefix; RunFile puts the
// path in front.
bool ReadScript(const std::string& path, std::string& source, std::string& error) {
    std::optional<std::string> text = RegularFile::Read(path, ScenarioRunner::kMaxFileBytes, error);
    if (!text) {
        error = "cannot read the scenario: " + error;
        return false;
    }
    source = std::move(*text);
    return true;
}

// Accepts what Lookup can find: one word, or two joined by a single space. "expect pref" passes;
// "a b c" has two spaces and does not. The check for bytes below 0x21 refuses tabs and other
// control characters, while the cast lets UTF-8 letters through.
bool ValidKeyword(const std::string& keyword) {
    if (keyword.empty() || keyword == "mode" || keyword.front() == ' ' || keyword.back() == ' ')
        return false;
    int spaces = 0;
    for (char c : keyword) {
        if (c == ' ')
            ++spaces;
        else if (c == '"' || c == '#' || static_cast<unsigned char>(c) < 0x21)
            return false;
    }
    return spaces <= 1 && keyword.find("  ") == std::string::npos;
}

}  // namespace

ScenarioRunner::ScenarioRunner()
    : m_prefReader(&ScenarioSteps::ReadStoredPref), m_screenCapture(&ScenarioSteps::CaptureScreen) {
    // Comes after the default reader and capture are in place. Steps added later under the same
    // keywords replace these.
    ScenarioSteps::Register(*this);
}

bool ScenarioRunner::AddStep(const std::string& keyword, StepHandler handler) {
    if (!ValidKeyword(keyword) || !handler) {
        Debug::LogError("ScenarioRunner: cannot add a step under '" + keyword +
                        "'; a keyword is one or two plain words other than 'mode', with a "
                        "handler.");
        return false;
    }
    m_steps[keyword] = std::move(handler);
    // A replaced step counts as an ordinary one again. AddDrivingStep therefore marks its keyword
    // after this call, not before.
    m_driving.erase(keyword);
    return true;
}

bool ScenarioRunner::HasStep(const std::string& keyword) const {
    return m_steps.count(keyword) != 0;
}

bool ScenarioRunner::ReadMode(const std::vector<std::string>& words, ScenarioMode& mode) {
    if (words.size() < 2 || (words[1] != "phone" && words[1] != "desktop"))
        return false;
    mode = words[1] == "phone" ? ScenarioMode::Phone : ScenarioMode::Desktop;
    m_startSwitches.clear();
    // Options come in pairs, so a `--sim` with nothing after it is refused. The split is at the
    // first '=': `a=b=c` gives the name `a` and the value `b=c`. An empty name or value is refused
    // too.
    for (size_t i = 2; i < words.size(); i += 2) {
        if (words[i] != "--sim" || i + 1 == words.size())
            return false;
        const std::string& pair = words[i + 1];
        const size_t eq = pair.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size())
            return false;
        m_startSwitches.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    }
    return true;
}

ScenarioRunner::Switches ScenarioRunner::TakeStartSwitches() {
    // Marked even when there are no switches: the flag tells Run that the set-up has dealt with
    // them.
    m_startSwitchesTaken = true;
    return std::exchange(m_startSwitches, {});
}

ScenarioRunner::Match ScenarioRunner::Lookup(const std::vector<std::string>& words) const {
    // Two words are tried first, so "expect pref" wins over a step named just "expect". argsFrom
    // tells how many words the keyword took. The pointers lead into m_steps, where adding other
    // keywords does not move the entries; replacing a handler changes what its pointer shows.
    if (words.size() >= 2) {
        auto two = m_steps.find(words[0] + " " + words[1]);
        if (two != m_steps.end())
            return {&two->first, &two->second, 2};
    }
    if (!words.empty()) {
        auto one = m_steps.find(words[0]);
        if (one != m_steps.end())
            return {&one->first, &one->second, 1};
    }
    return {};
}

// "expect colour" when some step begins with "expect ", else the first word.
std::string ScenarioRunner::UnknownKeyword(const std::vector<std::string>& words) const {
    if (words.size() >= 2) {
        std::string prefix = words[0] + " ";
        for (const auto& [keyword, handler] : m_steps)
            if (keyword.rfind(prefix, 0) == 0)
                return prefix + words[1];
    }
    return words.front();
}

StepResult ScenarioRunner::Run(const std::vector<ScenarioStep>& steps, const std::string& fileName,
                               const Setup& setup) {
    auto failAt = [&](int line, const std::string& message) {
        return StepResult::Fail(fileName + ":" + std::to_string(line) + ": " + message);
    };
    if (!World::Exists() || !World::Current().VirtualClock())
        return StepResult::Fail(fileName +
                                ": a scenario needs a running world on the virtual clock");
    if (steps.empty())
        return StepResult::Fail(fileName + ": the scenario has no steps");

    ScenarioMode mode = ScenarioMode::Phone;
    m_startSwitches.clear();
    size_t first = 0;
    // Goes through all the steps, not just the first, so that a misplaced `mode` fails before the
    // set-up has built anything.
    for (size_t i = 0; i < steps.size(); ++i) {
        const ScenarioStep& step = steps[i];
        if (step.Words().front() != "mode")
            continue;
        if (i != 0)
            return failAt(step.line, "mode must be the first step, before the app is set up");
        if (!ReadMode(step.Words(), mode))
            return failAt(step.line, "usage: mode phone|desktop [--sim NAME=VALUE]...");
        first = 1;
        // Traced here because the loop that runs the steps starts after `mode`.
        Trace::Emit("step", {{"line", step.line}, {"step", step.Text()}});
    }

    // A quit left over from an earlier run would otherwise end this one after its first step.
    Application::ResetQuit();
    // Before the set-up, which may build a front end that would add it too.
    PauseSwitch::Register();
    m_startSwitchesTaken = false;
    if (setup) {
        StepResult ready;
        try {
            ready = setup(mode, *this);
        } catch (const std::exception& e) {
            // An exception from the set-up becomes an ordinary failure, reported at the `mode`
            // line if there is one, else with the file name alone.
            ready = StepResult::Fail(e.what());
        }
        if (!ready.ok) {
            std::string where = first ? fileName + ":" + std::to_string(steps[0].line) : fileName;
            return StepResult::Fail(where + ": setting up the app for " +
                                    (mode == ScenarioMode::Phone ? "the phone" : "the desktop") +
                                    " failed: " + ready.error);
        }
    }
    // A set-up that does not set the start switches itself has them set now,
    // before any frame.
    if (!m_startSwitchesTaken) {
        for (const auto& [name, value] : TakeStartSwitches()) {
            std::string error;
            // Switches come only from a `mode` step, which is the first, so steps[0] is the line
            // to name.
            if (!DevicePanel::Instance().Set(name, value, &error))
                return failAt(steps[0].line, "--sim " + name + "=" + value + ": " + error);
        }
    }

    std::vector<PlannedStep> plan;
    for (size_t i = first; i < steps.size(); ++i) {
        // Looked up after the set-up, so that the steps it added are known. Every keyword is
        // checked even without a plan reader; just the plan is left out then.
        Match match = Lookup(steps[i].Words());
        if (!match.handler)
            return failAt(steps[i].line, "unknown step " + ScenarioParser::Quote(
                                                               UnknownKeyword(steps[i].Words())));
        if (!m_planReader)
            continue;
        // Both parts are views: the keyword of the key in m_steps, the arguments of the step's own
        // words. `expect pref K V` becomes "expect pref" with K and V.
        plan.push_back({*match.keyword, std::span(steps[i].Words()).subspan(match.argsFrom)});
    }
    if (m_planReader)
        m_planReader(plan);

    // Announcements of the screen's live regions go into the trace.
    AnnouncementTrace announcements;
    for (size_t i = first; i < steps.size(); ++i) {
        const ScenarioStep& step = steps[i];
        Match match = Lookup(step.Words());  // found: keywords are only ever added
        // Copied: a handler may add steps and so replace itself.
        StepHandler handler = *match.handler;
        std::vector<std::string> args(step.Words().begin() + static_cast<long>(match.argsFrom),
                                      step.Words().end());
        Trace::Emit("step", {{"line", step.line}, {"step", step.Text()}});
        // Told before the handler runs, so a listener that notes the time sees the moment the step
        // began, not the end of a long wait.
        Heard(step, match);
        StepResult result;
        try {
            result = handler(args);
        } catch (const std::exception& e) {
            // Turned into a failure so that the message still names the step's line.
            result = StepResult::Fail(std::string("the step raised an error: ") + e.what());
        }
        if (!result.ok)
            return failAt(step.line, result.error);
        // With five steps and a quit during the third, i is 2 and the message counts 5 - 2 - 1 = 2
        // steps not run. A quit during the last step passes.
        if (Application::QuitRequested() && i + 1 < steps.size())
            return failAt(step.line, "the app quit during this step; " +
                                         std::to_string(steps.size() - i - 1) +
                                         " later steps were not run");
        if (Application::QuitRequested())
            break;
    }
    return StepResult::Ok();
}

bool ScenarioRunner::AddDrivingStep(const std::string& keyword, StepHandler handler) {
    if (!AddStep(keyword, std::move(handler)))
        return false;
    m_driving.insert(keyword);
    return true;
}

void ScenarioRunner::Heard(const ScenarioStep& step, const Match& match) const {
    if (!m_stepListener)
        return;
    // Builds the keyword again from the step's words, as Lookup matched it, to search m_driving.
    std::string keyword = step.Words().front();
    if (match.argsFrom > 1)
        keyword += " " + step.Words()[1];
    if (!m_driving.count(keyword))
        m_stepListener(step);
}

StepResult ScenarioRunner::RunText(const std::string& text) {
    ScenarioParser::Result parsed = ScenarioParser::Parse(text);
    if (!parsed.Ok())
        return StepResult::Fail(parsed.error);
    // Each step is looked up just before it runs, unlike in Run: when a later keyword is unknown,
    // the earlier steps have already taken effect. Text without steps passes.
    for (const ScenarioStep& step : parsed.steps) {
        Match match = Lookup(step.Words());
        if (step.Words().front() == "mode" || !match.handler)
            return StepResult::Fail("unknown step " +
                                    ScenarioParser::Quote(UnknownKeyword(step.Words())));
        // Copied for the same reason as in Run: the handler may replace its own entry while it
        // runs.
        StepHandler handler = *match.handler;
        std::vector<std::string> args(step.Words().begin() + static_cast<long>(match.argsFrom),
                                      step.Words().end());
        Heard(step, match);
        // Exceptions are not caught here. When a handler called RunText, they pass through it to
        // the catch in Run, which adds the file and line.
        StepResult result = handler(args);
        if (!result.ok)
            return StepResult::Fail(step.Text() + ": " + result.error);
    }
    return StepResult::Ok();
}

int ScenarioRunner::RunFile(const std::string& path, const Setup& setup, std::ostream& trace,
                            std::ostream& report) {
    std::string source;
    std::string error;
    if (!ReadScript(path, source, error)) {
        report << path << ": " << error << '\n';
        return kExitUnreadable;
    }
    ScenarioParser::Result parsed = ScenarioParser::Parse(source);
    if (!parsed.Ok()) {
        report << path << ":" << parsed.errorLine << ": " << parsed.error << '\n';
        return kExitFailed;
    }
    // Checked after parsing, so a malformed file is reported first. The World made below must be
    // the only one.
    if (World::Exists()) {
        report << path << ": a world is already running; a scenario file runs in its own\n";
        return kExitFailed;
    }
    World world(World::ClockKind::Virtual);
    StepResult result;
    {
        // The inner block ends the trace writer before the outcome is reported, while the world
        // lives on for the running time below. The finish listener is called inside it, so what it
        // does can still be traced, even after a failed run.
        TraceWriter writer(trace);
        result = Run(parsed.steps, path, setup);
        if (m_finishListener)
            m_finishListener();
    }
    if (!result.ok) {
        report << result.error << '\n';
        return kExitFailed;
    }
    // A stream of its own keeps number formats set on `report` out of the seconds. The step count
    // includes `mode`.
    std::ostringstream seconds;
    seconds << world.RunningTime();
    report << path << ": passed, " << parsed.steps.size() << " steps in " << seconds.str()
           << " s of virtual time\n";
    return kExitPassed;
}

}  // namespace rt
