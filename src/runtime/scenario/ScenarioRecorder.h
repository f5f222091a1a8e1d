#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/scenario/RecordingFile.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "runtime/ui/UserInput.h"

namespace rt {

class GameObject;

// Turns a session into a scenario that replays it: the mode and its start
// switches, then every tap, key and typed text a person gave (rt::UserInput),
// every device-panel switch and action, and the steps of a scenario that
// act (not its checks, nor its waits), with `advance` steps for the time
// between them, in whole frames of the running clock. Closing a file adds
// the wait up to then and the expectations of what the screen showed last.
//
// It listens from construction, which comes after the app is set up (so
// that the start switches are not heard as steps), to destruction, and keeps
// the steps in memory: a file opened later still starts at the session's
// start, and so replays from a fresh start. An open file gets each step in
// one write as it comes (RecordingFile), so that a killed session leaves a
// valid scenario up to its last whole step. A write that fails closes the
// file with an error logged; the steps stay in memory.
class ScenarioRecorder : public UserInput::Listener {
public:
    // The step for a tap on a control that its path does not name alone (the
    // rows of a list share one), or none to tap it by its path.
    using TapStep = std::function<std::optional<std::string>(const GameObject& control)>;
    // What the closing expectations add to `expect dialog`, as step lines.
    using ClosingSteps = std::function<std::vector<std::string>()>;

    ScenarioRecorder(ScenarioMode mode, ScenarioRunner::Switches startSwitches);
    ScenarioRecorder(const ScenarioRecorder&) = delete;
    ScenarioRecorder& operator=(const ScenarioRecorder&) = delete;
    ~ScenarioRecorder() override;

    void SetTapStep(TapStep tapStep) { m_tapStep = std::move(tapStep); }
    void SetClosingSteps(ClosingSteps closing) { m_closing = std::move(closing); }
    // Device actions after which a scenario cannot go on (the app starting
    // again): the file is closed there, with a comment saying so.
    void SetEndingActions(std::set<std::string> actions) { m_ending = std::move(actions); }

    // Writes `comments` (each as a "# " line), the mode and every step so
    // far; false with the reason in `error`, and no file is open then.
    bool Open(const std::string& path, const std::vector<std::string>& comments,
              std::string* error);
    bool IsOpen() const { return m_file.IsOpen(); }
    // The open file's path, or the last one's after Close.
    const std::string& Path() const { return m_path; }
    // Writes the wait up to now and the closing expectations, unless the app
    // asked to quit (nothing can follow then), and closes the file.
    void Close();

    // For ScenarioRunner's step listener.
    void StepStarted(const ScenarioStep& step);

    void Tapped(const GameObject* control) override;
    void KeyPressed(Key key, KeyMods mods) override;
    void Typed(const InputField& field) override;

    // "advance S" lines for a wait of whole frames, none longer than a
    // step takes; seconds written so that they read back as these frames.
    static std::vector<std::string> AdvanceSteps(int64_t frames);
    // The word as a step writes it: bare when it reads back as it is.
    static std::string Word(const std::string& text);

private:
    void DeviceChanged(const std::string& name, const std::optional<std::string>& choice);
    void Record(const std::string& line);
    void Keep(const std::string& line);
    void Write(const std::string& line);
    std::string ModeLine() const;
    static int64_t Now();

    ScenarioMode m_mode;
    ScenarioRunner::Switches m_startSwitches;
    TapStep m_tapStep;
    ClosingSteps m_closing;
    std::set<std::string> m_ending;
    std::vector<std::string> m_steps;  // since the mode, waits included
    int64_t m_lastFrame = 0;           // of the last step kept
    RecordingFile m_file;
    std::string m_path;
};

}  // namespace rt
