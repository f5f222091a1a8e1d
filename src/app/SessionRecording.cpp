/*
 * Ties the scenario recorder to this app. Begin creates the recorder and hands it the app's hooks;
 * after that StartFile opens a file through it and Stop closes it. Toggle starts through
 * StartInDataFolder, which picks a free file name and passes it to StartFile. A failed start
 * leaves its reason in m_problem, which Note shows until a start succeeds. Before Begin there is
 * no recorder: a start fails with a reason and steps are dropped.
 */
#include "app/SessionRecording.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/AppRestart.h"
#include "app/BuildId.h"
#include "app/CountrySteps.h"
#include "connect/ConnectCtrl.h"
#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/ui/Text.h"
#include "util/EnumUtil.h"

namespace velmora {

namespace {
constexpr const char* kStatusPath = "MainMenu/Status";
constexpr const char* kCountryPath = "MainMenu/Country/Name";

std::string UtcNow(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    // strftime returns 0 when the result does not fit, and the buffer's content is then
    // unspecified, so it must not be read.
    return std::strftime(text, sizeof text, format, &utc) ? text : "";
}

std::optional<std::string> ShownText(const char* path) {
    std::string error;
    rt::GameObject* object = rt::ScenarioSteps::FindByPath(path, error);
    const rt::Text* text = object ? object->GetComponent<rt::Text>() : nullptr;
    // A missing object, one without a Text and a hidden one all count as showing nothing, and
    // ClosingSteps then writes no expectation for them.
    if (!text || !object->ActiveInHierarchy())
        return std::nullopt;
    return text->GetText();
}

// A word a shell reads back as it is.
std::string ShellWord(const std::string& word) {
    // An empty word is not plain: it has to come out as '' or the argument would vanish from the
    // command line.
    bool plain = !word.empty();
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string_view("-_=./,:+@%").find(c) == std::string_view::npos)
            plain = false;
    if (plain)
        return word;
    std::string quoted = "'";
    // Inside single quotes a shell takes each character as it stands except the quote itself. That
    // one closes the quoting, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

SessionRecording::SessionRecording(std::vector<std::string> arguments)
    : m_arguments(std::move(arguments)) {}

void SessionRecording::Begin(rt::ScenarioMode mode, rt::ScenarioRunner::Switches startSwitches) {
    m_recorder = std::make_unique<rt::ScenarioRecorder>(mode, std::move(startSwitches));
    m_recorder->SetTapStep(&CountrySteps::TapStepFor);
    m_recorder->SetClosingSteps(&SessionRecording::ClosingSteps);
    m_recorder->SetEndingActions({AppRestart::kAction});
}

std::vector<std::string> SessionRecording::Header() const {
    return {"Recorded " + UtcNow("%Y-%m-%d %H:%M:%S UTC") + " by velmora " + BuildId::Text(),
            "as: " + CommandText(m_arguments), "Replay: velmora --scenario THIS-FILE"};
}

bool SessionRecording::StartFile(const std::string& path, std::string* error) {
    // Stands as the reason when there is no recorder, because the && below then skips Open.
    std::string why = "the app is not set up yet";
    if (m_recorder && m_recorder->Open(path, Header(), &why)) {
        m_problem.clear();
        return true;
    }
    m_problem = "cannot write '" + path + "': " + why;
    if (error)
        *error = why;
    return false;
}

bool SessionRecording::StartInDataFolder(std::string* error) {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path folder =
        fs::absolute(fs::path(rt::Application::PersistentDataPath()) / "recordings", code);
    // Both calls report through the same code instead of throwing, so one check below covers
    // either failure. A folder that already exists is no error.
    if (!code)
        fs::create_directories(folder, code);
    if (code) {
        m_problem = "cannot make '" + folder.string() + "': " + code.message();
        if (error)
            *error = m_problem;
        return false;
    }
    const std::string stamp = UtcNow("%Y%m%d-%H%M%S");
    fs::path path = folder / ("session-" + stamp + ".scn");
    // The stamp counts whole seconds, so a second recording within the same second would meet the
    // first one's file. It gets session-STAMP-2.scn, the next one session-STAMP-3.scn.
    for (int n = 2; fs::exists(path, code); ++n)
        path = folder / ("session-" + stamp + "-" + std::to_string(n) + ".scn");
    return StartFile(path.string(), error);
}

void SessionRecording::Stop() {
    if (!Recording())
        return;
    // Only the file is closed. The recorder stays, because its Path is still read below and by
    // Note.
    m_recorder->Close();
    // Not in the app's log, whose lines the trace holds: a replay has none.
    std::fprintf(stderr, "velmora: the session is recorded in '%s'\n", m_recorder->Path().c_str());
}

void SessionRecording::Toggle() {
    if (Recording()) {
        Stop();
        return;
    }
    std::string error;
    if (!StartInDataFolder(&error))
        rt::Debug::LogError("Recording: " + m_problem);
}

std::string SessionRecording::Note() const {
    // A failed start goes before everything else, even the path of an earlier recording.
    if (!m_problem.empty())
        return "Cannot record: " + m_problem;
    if (!m_recorder || m_recorder->Path().empty())
        return "Record writes this session, from its start, as a scenario.";
    return (Recording() ? "Recording to " : "Recorded to ") + m_recorder->Path();
}

void SessionRecording::StepStarted(const rt::ScenarioStep& step) {
    if (m_recorder)
        m_recorder->StepStarted(step);
}

// Static, since Begin hands it to the recorder as a plain function. It reads the scene as it is at
// the time of the call, and a value that is not there gets no line at all rather than an empty
// expectation.
std::vector<std::string> SessionRecording::ClosingSteps() {
    std::vector<std::string> steps;
    if (auto status = ShownText(kStatusPath))
        steps.push_back(std::string("expect text ") + kStatusPath + " " +
                        rt::ScenarioParser::Quote(*status));
    if (auto* ctrl = rt::FindObjectOfType<ConnectCtrl>())
        if (auto state = EnumUtil::GetDescription(ctrl->State()))
            steps.push_back("expect connect-state " + *state);
    if (auto country = ShownText(kCountryPath))
        steps.push_back(std::string("expect text ") + kCountryPath + " " +
                        rt::ScenarioParser::Quote(*country));
    return steps;
}

// Quotes word by word, so the arguments --scenario and "my file" give: velmora --scenario 'my
// file'.
std::string SessionRecording::CommandText(const std::vector<std::string>& arguments) {
    std::string text = "velmora";
    for (const std::string& argument : arguments)
        text += " " + ShellWord(argument);
    return text;
}

}  // namespace velmora
