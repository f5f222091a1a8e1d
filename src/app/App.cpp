/*
 * Takes the program from its command line to its exit status. Main parses the arguments and calls
 * Run, which prepares and locks the data folder, loads the settings, and checks the Java classes
 * and output files before anything starts. Run then hands over to RunScenario, which plays a
 * script, or to RunLive, which shows the app until it ends. Both assemble the simulated phone
 * through AppWiring and share one SessionRecording owned by Run. Failures are printed to stderr
 * and come back as 1, or as 2 for a command line that cannot be used.
 */
#include "app/App.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/AppPaths.h"
#include "app/AppRestart.h"
#include "app/AppSteps.h"
#include "app/AppWiring.h"
#include "app/CommandLine.h"
#include "app/DataDirLock.h"
#include "app/FirstFrameProbe.h"
#include "app/HeapPolicy.h"
#include "app/LogwFeed.h"
#include "app/NetworkPacer.h"
#include "app/ScenarioScreen.h"
#include "app/StartupHeap.h"
#include "app/TraceFile.h"
#include "app/TraceRecorder.h"
#include "runtime/atspi/AtspiBridge.h"
#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/core/World.h"
#include "runtime/frontend/FrontEnd.h"
#include "runtime/frontend/NoWindowError.h"
#include "runtime/platform/Screen.h"
#include "runtime/platform/Settings.h"
#include "runtime/scenario/RecordingFile.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/scenario/TraceWriter.h"
#include "session/BackendAddress.h"
#include "sim/BackendService.h"
#include "sim/Phone.h"

namespace velmora {

namespace {
constexpr const char* kFirstScreen = "MainMenu";
// About what the main screen's first picture allocates: its decoded images,
// the fitted glow and the font texture.
constexpr size_t kFirstPictureHeap = 2 * 1024 * 1024;

// Whether two paths name one file, existing or not yet.
bool SameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    // Settles files that exist, even when reached through a link. It cannot confirm a match for a
    // file not yet created, so the paths are compared next.
    std::error_code code;
    if (fs::equivalent(a, b, code))
        return true;
    std::error_code codeA;
    std::error_code codeB;
    // Resolves the part of the path that exists and tidies the rest, so "a.json" and "./a.json"
    // match before either is created. A path that cannot be resolved counts as different.
    const fs::path pathA = fs::weakly_canonical(fs::absolute(a, codeA), codeA);
    const fs::path pathB = fs::weakly_canonical(fs::absolute(b, codeB), codeB);
    return !codeA && !codeB && pathA == pathB;
}

// The file another option reads or writes that --record would write over.
std::optional<std::string> RecordingClash(const AppOptions& options) {
    const std::pair<const std::optional<std::string>*, const char*> others[] = {
        {&options.scenarioFile, "--scenario"},
        {&options.traceFile, "--trace"},
        {&options.screenshotFile, "--screenshot"},
        {&options.configFile, "--config"}};
    // The caller must have checked that recordFile is set, since it is dereferenced here; options
    // that were not given are skipped.
    for (const auto& [file, option] : others)
        if (*file && SameFile(*options.recordFile, **file))
            return std::string("it is the ") + option + " file";
    return std::nullopt;
}

// A backend address in the settings file of the command line is meant; the
// shipped defaults' is a placeholder for the simulated backend.
AppWiring::Backend BackendOf(const AppOptions& options) {
    // Looks at the loaded settings, so it gives the right answer only after LoadSettings has run.
    return options.configFile && rt::Settings::Instance().Has(BackendAddress::kSettingsPath)
               ? AppWiring::Backend::FromSettings
               : AppWiring::Backend::Simulated;
}

// Says when the connection screen's first picture is drawn and, in a
// window, where its buttons are.
void AddFirstFrameProbe(rt::FrontEnd& frontEnd, bool window,
                        std::chrono::steady_clock::time_point started) {
    rt::GameObject& object = rt::GameObject::Create("FirstFrameProbe");
    rt::DontDestroyOnLoad(object);
    auto& probe = object.AddComponent<FirstFrameProbe>();
    probe.sceneName = kFirstScreen;
    probe.startedAt = started;
    // The front end keeps this callback, while the probe belongs to the world. A Ref instead of a
    // plain pointer lets the call do nothing once the probe is gone.
    frontEnd.OnPicturePresented([ref = rt::Ref<FirstFrameProbe>(&probe)] {
        if (FirstFrameProbe* live = ref.Get())
            live->Presented();
    });
    if (!window)
        return;
    probe.toWindow = [&frontEnd](glm::vec2 canvas) { return frontEnd.CanvasToWindow(canvas); };
    probe.pointsOf = {"MainMenu/ConnectButton", "MainMenu/Country"};
}
}  // namespace

// A settings file named on the command line must load, and so must one found from the program's
// folder. Finding none is not an error: the app goes on with a warning.
bool App::LoadSettings(const AppOptions& options, const std::filesystem::path& programDir) {
    auto& settings = rt::Settings::Instance();
    if (options.configFile) {
        if (settings.LoadFile(*options.configFile))
            return true;
        std::fprintf(stderr, "velmora: cannot use the settings file '%s' (see the log above)\n",
                     options.configFile->c_str());
        return false;
    }
    auto found = AppPaths::FindUp(programDir, "config/settings.json");
    if (!found) {
        rt::Debug::LogWarning(
            "no config/settings.json beside the program; running on the built-in defaults");
        return true;
    }
    if (settings.LoadFile(found->string()))
        return true;
    std::fprintf(stderr, "velmora: cannot use the settings file '%s' (see the log above)\n",
                 found->c_str());
    return false;
}

int App::Main(const std::vector<std::string>& argv) {
    HeapPolicy::ReturnLargeBlocks();
    const char* program = argv.empty() ? nullptr : argv.front().c_str();
    // An empty argv has no program name to skip, so nothing is added to begin().
    std::vector<std::string> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
    auto parsed = CommandLine::Parse(args);
    if (!parsed.options) {
        std::fprintf(stderr, "velmora: %s\n%s", parsed.error.c_str(),
                     CommandLine::Usage("velmora").c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(CommandLine::Usage("velmora").c_str(), stdout);
        return 0;
    }
    // Run's locals, the folder lock among them, are gone before the relaunch below, so the new
    // process can take the same folder. A relaunch replaces the status Run returned.
    const int status = Run(*parsed.options, program);
    if (AppRestart::Requested())
        return AppRestart::Relaunch(argv.empty() ? std::string("velmora") : argv.front(),
                                    parsed.options->relaunchArguments);
    return status;
}

int App::Run(const AppOptions& options, const char* argv0) {
    // Read before any other work, so the first-picture time includes preparing the folder and
    // loading the settings.
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    auto dataDir = AppPaths::DataDir(options.dataDir, AppPaths::ProcessEnv(), &error);
    // The second call is skipped when the first fails, so error holds the reason of the step that
    // failed.
    if (!dataDir || !AppPaths::PrepareDataDir(*dataDir, &error)) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 1;
    }
    // Held in a local until Run returns, so it covers the whole session, whichever way Run is
    // left.
    std::optional<DataDirLock> lock = DataDirLock::Take(*dataDir, &error);
    if (!lock) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 1;
    }
    rt::Application::SetPersistentDataPath(dataDir->string());
    const std::filesystem::path programDir = AppPaths::ExecutableDir(argv0);
    if (!LoadSettings(options, programDir))
        return 1;
    // A scenario brings its own start switches, which RunScenario takes from the runner, so the
    // command line's are checked for a live run alone.
    if (!options.scenarioFile) {
        const std::string error =
            AppWiring::CheckSwitches(options.mode, BackendOf(options), options.simSwitches);
        if (!error.empty()) {
            std::fprintf(stderr, "velmora: %s\n", error.c_str());
            return 2;
        }
    }
    sim::PhoneJava java;
    if (options.java == AppOptions::Java::Jvm) {
        // The app's own classes, then the platform stand-ins and the simulated host's.
        std::string classPath;
        for (const char* name : {"velmora.jar", "velmora-desktop.jar"}) {
            const std::filesystem::path jar = programDir / name;
            if (!std::filesystem::is_regular_file(jar)) {
                std::fprintf(stderr, "velmora: --java jvm needs the host's Java classes in '%s'\n",
                             jar.c_str());
                return 1;
            }
            // The colon goes between entries and not before the first:
            // "dir/velmora.jar:dir/velmora-desktop.jar".
            classPath += (classPath.empty() ? "" : ":") + jar.string();
        }
        java = {sim::PhoneJava::Kind::Jvm, classPath};
    }

    // Compared before the trace or the recording is opened for writing, so a clash is refused
    // while the other file still has its contents.
    if (options.recordFile)
        if (auto clash = RecordingClash(options)) {
            std::fprintf(stderr, "velmora: cannot write the recording '%s': %s\n",
                         options.recordFile->c_str(), clash->c_str());
            return 1;
        }
    std::unique_ptr<TraceFile> traceFile;
    if (options.traceFile) {
        traceFile = TraceFile::Open(*options.traceFile, options.appendTrace, &error);
        if (!traceFile) {
            std::fprintf(stderr, "velmora: %s\n", error.c_str());
            return 1;
        }
    }
    if (options.recordFile) {
        // Checked before anything runs; the recording itself starts once the
        // app is set up.
        rt::RecordingFile probe;
        std::string why;
        if (!probe.Open(*options.recordFile, &why)) {
            std::fprintf(stderr, "velmora: cannot write the recording '%s': %s\n",
                         options.recordFile->c_str(), why.c_str());
            return 1;
        }
    }
    // Declared ahead of both kinds of run because their callbacks keep references to it.
    SessionRecording recording(options.arguments);
    if (options.scenarioFile)
        return RunScenario(options, java, traceFile.get(), recording);

    int status = 0;
    {
        // The inner block destroys the trace writer before Finish is called below, so nothing
        // writes to the stream after it is finished.
        std::optional<rt::TraceWriter> trace;
        if (traceFile)
            trace.emplace(traceFile->Stream());
        status = RunLive(options, java, started, recording);
    }
    // A trace that could not be completed makes the exit status 1, even after a run that went
    // well.
    if (traceFile && !traceFile->Finish(&error)) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 1;
    }
    return status;
}

// With no --record option there is nothing to start and the answer is true; false means a file was
// asked for and could not be opened. Call it after recording.Begin, as both callers do.
bool App::StartRecording(const AppOptions& options, SessionRecording& recording) {
    if (!options.recordFile)
        return true;
    std::string why;
    if (recording.StartFile(*options.recordFile, &why))
        return true;
    std::fprintf(stderr, "velmora: cannot write the recording '%s': %s\n",
                 options.recordFile->c_str(), why.c_str());
    return false;
}

int App::RunScenario(const AppOptions& options, const sim::PhoneJava& java, TraceFile* traceFile,
                     SessionRecording& recording) {
    // Without a trace file the trace goes to standard output, which is why the report is sent to
    // stderr.
    std::ostream& traceOut = traceFile ? traceFile->Stream() : std::cout;
    TraceRecorder recorder(traceOut);
    // The runner writes its trace to this stream, which passes it into the recorder. The steps
    // added by AppSteps get the same recorder.
    std::ostream tap(&recorder);
    // Filled in by setup but declared out here, so the phone and backend live on after setup
    // returns, for as long as the steps run.
    AppWiring::Simulation simulation;
    rt::ScenarioRunner runner;
    // Handed to RunFile, which supplies the mode and the runner. Problems are returned as failed
    // steps, not printed, so they reach the report along with the scenario's other results.
    auto setup = [&](rt::ScenarioMode mode, rt::ScenarioRunner& steps) {
        AppSteps::Add(steps, recorder);
        steps.SetPrefReader(&rt::ScenarioSteps::ReadStoredPref);
        rt::Screen::SetCaptureHook(&ScenarioScreen::Picture);
        steps.SetScreenCapture([](const std::string& fileName) {
            std::string error;
            if (ScenarioScreen::Capture(fileName, &error))
                return rt::StepResult::Ok();
            return rt::StepResult::Fail("screenshot " + fileName + " failed: " + error);
        });
        rt::GameObject& pacer = rt::GameObject::Create("NetworkPacer");
        // Keeps the pacer through scene changes, since the scenario needs it for its whole length.
        rt::DontDestroyOnLoad(pacer);
        NetworkPacer& pacing = pacer.AddComponent<NetworkPacer>();
        const rt::ScenarioRunner::Switches switches = steps.TakeStartSwitches();
        try {
            simulation =
                AppWiring::Assemble(mode == rt::ScenarioMode::Desktop ? AppOptions::Mode::Desktop
                                                                      : AppOptions::Mode::Phone,
                                    BackendOf(options), java, switches);
        } catch (const rt::Error& e) {
            return rt::StepResult::Fail(std::string("the phone did not start: ") + e.what());
        }
        // Holds the backend weakly, so the pacer does not prolong its life; once the backend is
        // gone, the count of held requests is 0.
        if (simulation.backend)
            pacing.heldRequests = [weak = std::weak_ptr(simulation.backend)] {
                auto backend = weak.lock();
                return backend ? backend->HeldRequests() : 0;
            };
        if (!simulation.error.empty())
            return rt::StepResult::Fail(simulation.error);
        // Begin gets the mode and switches in force, and must come before the file is started.
        recording.Begin(mode, switches);
        if (!StartRecording(options, recording))
            return rt::StepResult::Fail("the recording cannot be written");
        return rt::StepResult::Ok();
    };
    runner.SetStepListener(
        [&recording](const rt::ScenarioStep& step) { recording.StepStarted(step); });
    runner.SetFinishListener([&recording] { recording.Stop(); });
    // Held until the end, so that a trace that could not be written is
    // said before what its absence made the scenario conclude.
    std::ostringstream report;
    int status = runner.RunFile(*options.scenarioFile, setup, tap, report);
    // The hook is static and would outlast this run, so it is taken out once the scenario has
    // ended.
    rt::Screen::SetCaptureHook(nullptr);
    std::string error;
    if (traceFile && !traceFile->Finish(&error)) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        status = 1;
    }
    std::cerr << report.str();
    return status;
}

int App::RunLive(const AppOptions& options, const sim::PhoneJava& java,
                 std::chrono::steady_clock::time_point started, SessionRecording& recording) {
    rt::World world(rt::World::ClockKind::Real);
    rt::FrontEnd::Options frontOptions;
    frontOptions.mode = options.display == AppOptions::Display::Headless
                            ? rt::FrontEnd::Mode::Headless
                            : rt::FrontEnd::Mode::Window;
    frontOptions.renderer = options.renderer;
    if (frontOptions.mode == rt::FrontEnd::Mode::Headless) {
        // The phone screen alone, at the size it has in the window.
        frontOptions.size = {540, 960};
        frontOptions.devicePanel = false;
    }
    // Declared before the front end because a callback stored there refers to it; it is therefore
    // destroyed after the front end.
    std::optional<StartupHeap> startupHeap;
    std::unique_ptr<rt::FrontEnd> frontEnd;
    try {
        frontEnd = std::make_unique<rt::FrontEnd>(world, frontOptions);
    } catch (const rt::NoWindowError& e) {
        std::fprintf(stderr,
                     "velmora: no window could be opened: %s\n"
                     "velmora: run with --headless to use the app without a window\n",
                     e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: %s\n", e.what());
        return 1;
    }
    // Reserved once the front end is built, and released by the callback below when the first
    // picture has been presented.
    startupHeap.emplace(kFirstPictureHeap);
    AddFirstFrameProbe(*frontEnd, frontOptions.mode == rt::FrontEnd::Mode::Window, started);
    frontEnd->OnFirstPicturePresented([&startupHeap] { startupHeap->Release(); });
    // The panel's console shows the app's log from the first line on.
    if (frontOptions.devicePanel)
        LogwFeed::Install();
    AppRestart::Register();
    // Declared after the world and the front end, so it is destroyed before them on each way out.
    AppWiring::Simulation simulation;
    try {
        simulation =
            AppWiring::Assemble(options.mode, BackendOf(options), java, options.simSwitches);
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "velmora: the phone did not start: %s\n", e.what());
        return 1;
    }
    // An error in the result, unlike the exception above, returns 2, the status of a command line
    // that cannot be used.
    if (!simulation.error.empty()) {
        std::fprintf(stderr, "velmora: %s\n", simulation.error.c_str());
        return 2;
    }
    recording.Begin(options.mode == AppOptions::Mode::Desktop ? rt::ScenarioMode::Desktop
                                                              : rt::ScenarioMode::Phone,
                    options.simSwitches);
    if (!StartRecording(options, recording))
        return 1;
    // The button keeps no state of its own: it asks the recording whether it runs and what to
    // note, and toggles it. The panel, and so the button, is absent when headless.
    if (frontOptions.devicePanel)
        frontEnd->SetRecordButton({[&recording] { return recording.Recording(); },
                                   [&recording] { recording.Toggle(); },
                                   [&recording] { return recording.Note(); }});
    // A screen reader finds the phone screen on the desktop's accessibility
    // bus. The bridge's thread starts once the first picture shows: started
    // before, it slowed that picture by about 2 ms.
    std::optional<rt::AtspiBridge> accessibility;
    // The plain pointer holds because the bridge is declared after the front end and so is
    // destroyed first.
    frontEnd->OnFirstPicturePresented([&accessibility, front = frontEnd.get()] {
        accessibility.emplace(
            [front](const rt::RectTransform::Rect& r) {
                // Canvas y grows upwards and window y downwards, so the top edge is y + height. A
                // rectangle at (10, 20) sized 100 by 50 gives the corners (10, 70) and (110, 20),
                // which are then converted to window positions.
                glm::vec2 topLeft = front->CanvasToWindow({r.x, r.y + r.height});
                glm::vec2 bottomRight = front->CanvasToWindow({r.x + r.width, r.y});
                return rt::ScreenRect{static_cast<int>(std::lround(topLeft.x)),
                                      static_cast<int>(std::lround(topLeft.y)),
                                      static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                                      static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
            },
            &rt::FrontEnd::Wake);
    });
    // A run time that was not given is passed on as -1, which no longer looks like a real length.
    const double seconds = options.runForSeconds.value_or(-1.0);
    int status = 0;
    // A capture has its own result, which becomes the exit status; a plain run leaves it at 0.
    if (options.screenshotFile)
        status = frontEnd->RunAndCapture(seconds, *options.screenshotFile);
    else
        frontEnd->Run(seconds);
    // Stopped while the world, the front end and the phone still exist, as they are destroyed on
    // return.
    recording.Stop();
    return status;
}

}  // namespace velmora
