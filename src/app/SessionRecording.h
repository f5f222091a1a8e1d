#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/scenario/ScenarioRecorder.h"
#include "runtime/scenario/ScenarioRunner.h"

namespace velmora {

// The app's recording of its session as a scenario (`--record FILE` and the
// device panel's Record button), over rt::ScenarioRecorder: the file says
// when, by which build and with which arguments it was recorded; a tap on
// a country row is written by the country; the closing expectations are
// the status line, the connection state and the country shown; a restart
// of the app ends the recording. Begin comes once the app is set up; every
// file then starts at the session's start.
class SessionRecording {
public:
    // `arguments`: the command line as given, without the program.
    explicit SessionRecording(std::vector<std::string> arguments);

    void Begin(rt::ScenarioMode mode, rt::ScenarioRunner::Switches startSwitches);
    bool Begun() const { return m_recorder != nullptr; }
    // Starts a file at `path` (Begin first); false with the reason.
    bool StartFile(const std::string& path, std::string* error);
    // Starts a new file under the data folder's "recordings" folder, named
    // after the time; false with the reason.
    bool StartInDataFolder(std::string* error);
    // Ends the file with the closing expectations; nothing when none is open.
    void Stop();
    bool Recording() const { return m_recorder && m_recorder->IsOpen(); }
    // The Record button: stops a recording, or starts one in the data folder.
    void Toggle();
    // What the panel says beside the button: where the file goes or went.
    std::string Note() const;

    // For the scenario runner's step listener; nothing before Begin.
    void StepStarted(const rt::ScenarioStep& step);

    // The lines that open a file.
    std::vector<std::string> Header() const;
    // The expectations that close a file: what the connection screen shows.
    static std::vector<std::string> ClosingSteps();
    // The arguments as one would type them again.
    static std::string CommandText(const std::vector<std::string>& arguments);

private:
    std::vector<std::string> m_arguments;
    std::unique_ptr<rt::ScenarioRecorder> m_recorder;
    std::string m_problem;  // why the last start failed
};

}  // namespace velmora
