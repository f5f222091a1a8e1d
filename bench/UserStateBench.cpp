/*
 * Measures one setter of the user model against stores of different sizes, to show whether its
 * cost grows with the keys already held. The folder, data path and store are set up first, then
 * the day keys are written, and the model is fetched last, just before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/World.h"
#include "runtime/platform/Prefs.h"
#include "runtime/values/DateTime.h"
#include "userstate/UserModel.h"

namespace velmora {
namespace {

// A durable setter of the user model on a store that already holds the open
// counters of this many days.
void UserModelSetterWithDayKeys(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("velmora-bench-" + std::to_string(state.range(0)));
    // Clears what an earlier run may have left, so the store starts with no keys but those written
    // below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    rt::Application::SetPersistentDataPath(dir.string());
    rt::World world;
    rt::Prefs& store = rt::Prefs::Open((dir / rt::Prefs::kFileName).string());
    rt::DateTime day(2016, 1, 1);
    for (int64_t i = 0; i < state.range(0); ++i, day = day.AddDays(1))
        store.SetInt(day.ToString("yyyy-MM-dd"), 1);
    UserModel& model = UserModel::Instance();
    int32_t count = 0;
    // Counting up makes each call store a new value.
    for (auto _ : state)
        model.SetVideoNum(++count);
    std::filesystem::remove_all(dir);
}
BENCHMARK(UserModelSetterWithDayKeys)->Arg(10)->Arg(3650)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
