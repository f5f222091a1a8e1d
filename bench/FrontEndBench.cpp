// Front-end costs, headless: a logic frame that draws nothing, a full
// redraw of a screen of about 50 widgets, and the CPU share of the real-time
// loop over an unchanging screen (in a window when a display is set); and
// the frames of the connection screen while its connect animation runs (in
// a window when a display is set, with the renderer VELMORA_BENCH_RENDERER
// names: auto, gpu or software), and the CPU time of a whole connect
// cycle; and the peak memory of a process that
// shows Chinese text at six sizes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppWiring.h"
#include "runtime/core/Application.h"
#include "runtime/platform/DevicePanel.h"
#include "sim/BackendService.h"
#include "sim/Phone.h"

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/frontend/FrontEnd.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace {

rt::GameObject& Widget(const std::string& name, glm::vec2 center, glm::vec2 size,
                       rt::GameObject* parent = nullptr) {
    auto& object = rt::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<rt::RectTransform>();
    if (parent) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
    } else {
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
    }
    return object;
}

// 1 background, 16 buttons with a label each, 17 texts: 50 widgets.
void BuildScreen() {
    Widget("Background", {540, 960}, {1080, 1920})
        .AddComponent<rt::Image>()
        .SetColor(rt::Color::FromRgb(0x14213D));
    for (int i = 0; i < 16; ++i) {
        glm::vec2 center{i % 2 ? 780.0f : 300.0f, 1750.0f - (i / 2) * 200.0f};
        auto& button = Widget("Button" + std::to_string(i), center, {440, 140});
        auto& image = button.AddComponent<rt::Image>();
        image.SetShape(rt::ImageShape::Rounded, 30);
        image.SetColor(rt::Color::FromRgb(0x2F80ED));
        button.AddComponent<rt::Button>();
        Widget("Label", {}, {}, &button)
            .AddComponent<rt::Text>()
            .SetText("Button " + std::to_string(i));
    }
    for (int i = 0; i < 17; ++i) {
        auto& text = Widget("Text" + std::to_string(i), {540, 150.0f + i * 10}, {1000, 60});
        text.AddComponent<rt::Text>().SetText("Status line " + std::to_string(i));
    }
}

struct Headless {
    Headless() : frontEnd(world, Options()) {
        BuildScreen();
        world.RunFrames(5);
    }
    static rt::FrontEnd::Options Options() {
        rt::Debug::SetEchoToStderr(false);
        rt::FrontEnd::Options options;
        options.mode = rt::FrontEnd::Mode::Headless;
        options.size = {540, 960};
        options.devicePanel = false;
        return options;
    }
    rt::World world;
    rt::FrontEnd frontEnd;
};

void BM_IdleFrame(benchmark::State& state) {
    Headless h;
    int64_t before = h.frontEnd.PicturesDrawn();
    for (auto _ : state)
        h.world.RunFrames(1);
    state.counters["pictures"] = static_cast<double>(h.frontEnd.PicturesDrawn() - before);
}
BENCHMARK(BM_IdleFrame);

void BM_FullRedraw50Widgets(benchmark::State& state) {
    Headless h;
    for (auto _ : state) {
        h.world.RequestRedraw();
        h.world.RunFrames(1);
    }
}
BENCHMARK(BM_FullRedraw50Widgets)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// A window when there is a display, else the headless picture.
rt::FrontEnd::Options DisplayOptions(bool window) {
    rt::FrontEnd::Options options;
    options.mode = window ? rt::FrontEnd::Mode::Window : rt::FrontEnd::Mode::Headless;
    options.size = window ? glm::ivec2{860, 960} : glm::ivec2{540, 960};
    return options;
}

// Ten seconds of the real-time loop over a screen that does not change.
void BM_IdleCpuShare(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    bool window = std::getenv("DISPLAY") != nullptr;
    rt::FrontEnd::Options options = DisplayOptions(window);
    for (auto _ : state) {
        rt::World world(rt::World::ClockKind::Real);
        rt::FrontEnd frontEnd(world, options);
        BuildScreen();
        frontEnd.Run(1.0);  // settle: fonts, first pictures
        double cpu = ProcessCpuSeconds(), wall = WallSeconds();
        frontEnd.Run(10.0);
        state.counters["cpu_percent"] =
            100.0 * (ProcessCpuSeconds() - cpu) / (WallSeconds() - wall);
        state.counters["window"] = window ? 1 : 0;
    }
}
BENCHMARK(BM_IdleCpuShare)->Iterations(1)->Unit(benchmark::kSecond);

// The phone, signed in: the connect button, then the interstitial closed,
// and the connect animation runs for some seconds; each frame is timed.
// The connection-screen benchmarks' front end: in a window with the device
// panel when a display is set, on the renderer VELMORA_BENCH_RENDERER names.
bool ConnectScreenOptions(benchmark::State& state, bool window, rt::FrontEnd::Options& options) {
    options = DisplayOptions(window);
    options.devicePanel = window;
    const char* renderer = std::getenv("VELMORA_BENCH_RENDERER");
    if (renderer && !rt::RendererChoice::Parse(renderer, &options.renderer)) {
        state.SkipWithError("VELMORA_BENCH_RENDERER must be auto, gpu or software");
        return false;
    }
    return true;
}

// A data folder of the benchmark's own while it lives.
struct BenchDataDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    BenchDataDir() {
        std::filesystem::create_directories(path);
        rt::Application::SetPersistentDataPath(path.string());
    }
    BenchDataDir(const BenchDataDir&) = delete;
    BenchDataDir& operator=(const BenchDataDir&) = delete;
    ~BenchDataDir() { std::filesystem::remove_all(path); }
};

void BM_ConnectAnimationFrame(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    const bool window = std::getenv("DISPLAY") != nullptr;
    rt::FrontEnd::Options options;
    if (!ConnectScreenOptions(state, window, options))
        return;
    const BenchDataDir data;
    std::vector<double> ms;
    for (auto _ : state) {
        rt::World world;
        rt::FrontEnd frontEnd(world, options);
        auto simulation = velmora::AppWiring::Assemble(velmora::AppOptions::Mode::Phone);
        rt::DevicePanel::Instance().Set("signed-in", "yes");
        world.Advance(2.0);
        rt::GameObject* button = rt::Find("MainMenu/ConnectButton");
        if (!button || !button->GetComponent<rt::Button>()) {
            state.SkipWithError("no connect button");
            break;
        }
        button->GetComponent<rt::Button>()->Press();
        world.Advance(0.2);
        rt::DevicePanel::Instance().Trigger("close-ad");
        for (int frame = 0; frame < 300; ++frame) {
            auto start = std::chrono::steady_clock::now();
            world.RunFrames(1);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50"] = ms[ms.size() / 2];
    state.counters["p99"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_ConnectAnimationFrame)->Iterations(1)->Unit(benchmark::kSecond);

// The CPU time of one whole connect cycle on the phone's connection screen,
// drawn as in BM_ConnectAnimationFrame: connect, the ad closed, connected
// for 6.5 s, disconnect, 5.5 s of the screen settling (12 s). The frames
// run on the virtual clock without sleeping, so the figure is what the
// frames cost, not how long the cycle takes. The cycles run one after the
// other on one screen, as a user repeats them; the figure is their mean.
void BM_ConnectCycleCpu(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    const bool window = std::getenv("DISPLAY") != nullptr;
    rt::FrontEnd::Options options;
    if (!ConnectScreenOptions(state, window, options))
        return;
    const BenchDataDir data;
    rt::World world;
    rt::FrontEnd frontEnd(world, options);
    auto simulation = velmora::AppWiring::Assemble(velmora::AppOptions::Mode::Phone);
    rt::DevicePanel::Instance().Set("signed-in", "yes");
    world.Advance(4.0);
    auto press = [](const char* path) {
        rt::GameObject* object = rt::Find(path);
        rt::Button* button = object ? object->GetComponent<rt::Button>() : nullptr;
        if (button)
            button->Press();
        return button != nullptr;
    };
    double cpu = 0.0;
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        if (!press("MainMenu/ConnectButton")) {
            state.SkipWithError("no connect button");
            break;
        }
        world.Advance(0.2);
        rt::DevicePanel::Instance().Trigger("close-ad");
        world.Advance(6.3);
        if (!press("MainMenu/DisconnectButton")) {
            state.SkipWithError("no disconnect button: the cycle did not connect");
            break;
        }
        world.Advance(5.5);
        cpu += ProcessCpuSeconds() - before;
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_ConnectCycleCpu)->Iterations(3)->Unit(benchmark::kSecond);

// Run it alone (--benchmark_filter): the peak is the whole process's.
void BM_CjkScreenPeakMemory(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    bool window = std::getenv("DISPLAY") != nullptr;
    rt::FrontEnd::Options options = DisplayOptions(window);
    options.devicePanel = window;
    for (auto _ : state) {
        rt::World world;
        rt::FrontEnd frontEnd(world, options);
        int sizes[] = {28, 36, 44, 56, 72, 96};
        for (int i = 0; i < 6; ++i) {
            auto& object =
                Widget("Line" + std::to_string(i), {540, 1700.0f - i * 260}, {1000, 200});
            auto& text = object.AddComponent<rt::Text>();
            text.SetText("二次验证结果 VPN 连接");
            text.SetFontSize(sizes[i]);
            text.SetBold(i % 2 == 1);
        }
        world.RunFrames(5);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_CjkScreenPeakMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
