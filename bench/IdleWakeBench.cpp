// How long a message posted from another thread waits while the real-time
// loop idles over an unchanging screen (in a window when a display is set),
// and the loop's CPU share meanwhile. Arg 1: the loop is woken by the post,
// as the app runs; arg 0: the wake-up taken away, so the message waits for
// the idle sleep's end, for comparison; arg 2: nothing is posted, for the
// idle CPU share alone.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/LoopWake.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/core/World.h"
#include "runtime/frontend/FrontEnd.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Notes when each "Ping" arrives on the main thread.
class PingReceiver : public rt::Component {
public:
    void Awake() override {
        RegisterMessage("Ping", [this](const std::string&) {
            std::lock_guard lock(mutex);
            handled.push_back(Clock::now());
        });
    }
    std::mutex mutex;
    std::vector<Clock::time_point> handled;
};

void BM_MessageWhileIdle(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    const bool wake = state.range(0) != 0;
    const int pings = state.range(0) == 2 ? 0 : 20;
    const bool window = std::getenv("DISPLAY") != nullptr;
    rt::FrontEnd::Options options;
    options.mode = window ? rt::FrontEnd::Mode::Window : rt::FrontEnd::Mode::Headless;
    options.size = window ? glm::ivec2{860, 960} : glm::ivec2{540, 960};
    for (auto _ : state) {
        rt::World world(rt::World::ClockKind::Real);
        rt::FrontEnd frontEnd(world, options);
        auto& background = rt::GameObject::Create("Background");
        auto& rect = background.AddComponent<rt::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        background.AddComponent<rt::Image>().SetColor(rt::Color::FromRgb(0x14213D));
        auto& receiver = rt::GameObject::Create("Receiver").AddComponent<PingReceiver>();
        frontEnd.Run(1.0);  // settle: fonts, first pictures

        std::vector<Clock::time_point> posted;
        std::thread poster([&] {
            if (!wake) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                rt::LoopWake::SetHook(nullptr);
            }
            // Spread over the sleep's phase: 0.3 s apart, and a little more each time.
            for (int i = 0; i < pings; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300 + 7 * i));
                posted.push_back(Clock::now());
                rt::SendMessage("Receiver", "Ping", "");
            }
        });
        const double cpu = ProcessCpuSeconds();
        const auto start = Clock::now();
        frontEnd.Run(8.0);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpuShare = 100.0 * (ProcessCpuSeconds() - cpu) / wall;
        poster.join();

        double worst = 0.0, sum = 0.0;
        std::lock_guard lock(receiver.mutex);
        const size_t count = std::min(posted.size(), receiver.handled.size());
        for (size_t i = 0; i < count; ++i) {
            const double ms =
                std::chrono::duration<double, std::milli>(receiver.handled[i] - posted[i]).count();
            worst = std::max(worst, ms);
            sum += ms;
        }
        state.counters["handled"] = static_cast<double>(count);
        state.counters["worst_ms"] = worst;
        state.counters["mean_ms"] = count ? sum / static_cast<double>(count) : 0.0;
        state.counters["cpu_percent"] = cpuShare;
        state.counters["window"] = window ? 1 : 0;
    }
}
BENCHMARK(BM_MessageWhileIdle)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
