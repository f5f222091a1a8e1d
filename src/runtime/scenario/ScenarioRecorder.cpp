/*
 * Turns input, device-panel changes and started scenario steps into lines of scenario text, with
 * the time that passed between them. Each source ends in Record, which measures the wait since the
 * last line, then Keep, which stores the line in memory and hands it to Write for the file, if one
 * is open. Open copies that memory into a new file, so it can come at any point of a session.
 * Close adds its ending through Write alone: the memory stays as it was, and a later file does not
 * carry an earlier one's ending.
 */
#include "runtime/scenario/ScenarioRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/InputField.h"

namespace rt {

namespace {
// The longest wait one `advance` step takes, in frames.
constexpr int64_t kMostFramesPerStep = 3600 * 60;

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Steps that only look, and waits, which the recording writes itself.
bool Recorded(const ScenarioStep& step) {
    // Needs at least one word, which StepStarted checks. The first word is enough to leave out the
    // two-word `expect` steps. `sim` is left out because the panel's observer writes panel changes
    // through DeviceChanged.
    const std::string& keyword = step.words.front();
    return keyword != "mode" && keyword != "advance" && keyword != "frames" && keyword != "sim" &&
           keyword != "expect";
}
}  // namespace

ScenarioRecorder::ScenarioRecorder(ScenarioMode mode, ScenarioRunner::Switches startSwitches)
    : m_mode(mode), m_startSwitches(std::move(startSwitches)), m_lastFrame(Now()) {
    UserInput::SetListener(this);
    DevicePanel::Instance().SetObserver(
        [this](const std::string& name, const std::optional<std::string>& choice) {
            DeviceChanged(name, choice);
        });
}

ScenarioRecorder::~ScenarioRecorder() {
    // Another listener may have been set since then, and it must stay.
    if (UserInput::CurrentListener() == this)
        UserInput::SetListener(nullptr);
    DevicePanel::Instance().SetObserver(nullptr);
}

int64_t ScenarioRecorder::Now() {
    if (!World::Exists())
        return 0;
    // Rounded, not cut off: a running time that comes out as 89.9999 frames has to count as 90.
    return std::llround(World::Current().RunningTime() / World::kFrameSeconds);
}

std::vector<std::string> ScenarioRecorder::AdvanceSteps(int64_t frames) {
    std::vector<std::string> steps;
    // A count of zero or less gives no steps. 216060 frames give `advance 3600` and `advance 1`.
    while (frames > 0) {
        const int64_t now = std::min(frames, kMostFramesPerStep);
        frames -= now;
        // Four decimals read back as the same frames: 1/60 s is 0.0167.
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", static_cast<double>(now) / 60.0);
        std::string seconds = text;
        // 90 frames print as 1.5000 and become 1.5; 60 frames print as 1.0000 and become `1.`,
        // whose point goes next. The point also stops the search, so 10.0000 keeps the zero of its
        // 10.
        seconds.erase(seconds.find_last_not_of('0') + 1);
        if (seconds.back() == '.')
            seconds.pop_back();
        steps.push_back("advance " + seconds);
    }
    return steps;
}

std::string ScenarioRecorder::Word(const std::string& text) {
    // An empty text must be quoted, or the word would be missing from the line. Bytes of UTF-8
    // letters stay bare; without the unsigned cast they could be negative and count as control
    // characters.
    bool bare = !text.empty();
    for (char c : text)
        if (c == ' ' || c == '"' || c == '\\' || c == '#' || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7F)
            bare = false;
    return bare ? text : ScenarioParser::Quote(text);
}

std::string ScenarioRecorder::ModeLine() const {
    std::string line = m_mode == ScenarioMode::Phone ? "mode phone" : "mode desktop";
    // Name and value are quoted together, since ReadMode expects NAME=VALUE as a single word.
    for (const auto& [name, value] : m_startSwitches)
        line += " --sim " + Word(name + "=" + value);
    return line;
}

bool ScenarioRecorder::Open(const std::string& path, const std::vector<std::string>& comments,
                            std::string* error) {
    // A file still open gets its ending before the new one starts. The time since the last step is
    // not written here; m_lastFrame still marks it, so the next Record or Close adds it.
    Close();
    if (!m_file.Open(path, error))
        return false;
    m_path = path;
    std::vector<std::string> lines;
    for (const std::string& comment : comments)
        lines.push_back("# " + comment);
    lines.push_back(ModeLine());
    lines.insert(lines.end(), m_steps.begin(), m_steps.end());
    for (const std::string& line : lines) {
        if (!m_file.WriteLine(line, error)) {
            // Closes the file itself: Close() would first try to write an ending to it.
            m_file.Close();
            return false;
        }
    }
    return true;
}

void ScenarioRecorder::Close() {
    if (!m_file.IsOpen())
        return;
    // Run fails a scenario that has steps left after a quit, so only a comment may follow here.
    if (Application::QuitRequested()) {
        Write("# the app quit here");
    } else {
        for (const std::string& wait : AdvanceSteps(Now() - m_lastFrame))
            Write(wait);
        const Dialog* top = Dialog::Top();
        Write("expect dialog " + (top ? Word(top->GameObject().Path()) : std::string("none")));
        if (m_closing)
            for (const std::string& line : m_closing())
                Write(line);
    }
    m_file.Close();
}

void ScenarioRecorder::Write(const std::string& line) {
    if (!m_file.IsOpen())
        return;
    std::string error;
    if (m_file.WriteLine(line, &error))
        return;
    Debug::LogError("Recording: cannot write '" + m_path + "' (" + error +
                    "); the recording stops here");
    m_file.Close();
}

void ScenarioRecorder::Keep(const std::string& line) {
    // Stored before it is written, so a failed write does not lose the step for a later Open.
    m_steps.push_back(line);
    Write(line);
}

void ScenarioRecorder::Record(const std::string& line) {
    const int64_t now = Now();
    if (now > m_lastFrame)
        for (const std::string& wait : AdvanceSteps(now - m_lastFrame))
            Keep(wait);
    // Never moves back, as Now() gives 0 once there is no world. With the last step at frame 120
    // and this one at 210, `advance 1.5` goes before the line.
    m_lastFrame = std::max(m_lastFrame, now);
    Keep(line);
}

void ScenarioRecorder::StepStarted(const ScenarioStep& step) {
    if (!step.words.empty() && Recorded(step))
        Record(Trimmed(step.text));
}

void ScenarioRecorder::DeviceChanged(const std::string& name,
                                     const std::optional<std::string>& choice) {
    if (m_ending.count(name)) {
        Record("# " + name + " ended the recording: a scenario cannot go on from here");
        Close();
        return;
    }
    // A switch has a choice and gives `sim NAME CHOICE`; an action has none and gives `sim NAME`.
    Record("sim " + Word(name) + (choice ? " " + Word(*choice) : std::string()));
}

void ScenarioRecorder::Tapped(const GameObject* control) {
    if (!control) {
        Record("tap none");
        return;
    }
    if (m_tapStep)
        if (std::optional<std::string> step = m_tapStep(*control)) {
            Record(*step);
            return;
        }
    const std::string path = control->Path();
    std::string error;
    // Looks the path up again to see whether it leads back to this control. If not, the comment
    // line goes first and the tap is still written by path.
    if (ScenarioSteps::FindByPath(path, error) != control)
        Record("# " + path + " names more than one object: the first is tapped");
    Record("tap " + Word(path));
}

void ScenarioRecorder::KeyPressed(Key key, KeyMods mods) {
    Record(std::string("key ") + (mods.ctrl ? "Ctrl+" : "") + (mods.shift ? "Shift+" : "") +
           KeyName(key));
}

void ScenarioRecorder::Typed(const InputField& field) {
    // The text is quoted even when it is plain, so an emptied field still leaves a word on the
    // line.
    Record("type " + Word(field.GameObject().Path()) + " " +
           ScenarioParser::Quote(field.GetText()));
}

}  // namespace rt
