#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "runtime/platform/Prefs.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_dir = pattern;
        m_prefs = std::make_unique<rt::Prefs>((m_dir / rt::Prefs::kFileName).string());
    }
    ~BenchStore() {
        m_prefs.reset();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    rt::Prefs& Prefs() { return *m_prefs; }

private:
    fs::path m_dir;
    std::unique_ptr<rt::Prefs> m_prefs;
};

// A durable write: one transaction, synced to disk before it returns.
void PrefsWriteInt(benchmark::State& state) {
    BenchStore store;
    int32_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Prefs().SetInt("m_VideoNum", ++value));
}
BENCHMARK(PrefsWriteInt)->Unit(benchmark::kMicrosecond);

void PrefsWriteString(benchmark::State& state) {
    BenchStore store;
    std::string value(static_cast<size_t>(state.range(0)), 'x');
    size_t n = 0;
    for (auto _ : state) {
        // A changed value each time: SQLite skips the sync when nothing changed.
        value[n++ % value.size()] ^= 1;
        benchmark::DoNotOptimize(store.Prefs().SetString("FristOpenTime", value));
    }
}
BENCHMARK(PrefsWriteString)->Arg(20)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Reads with the store holding many keys, hit and miss.
void PrefsReadInt(benchmark::State& state) {
    BenchStore store;
    for (int i = 0; i < state.range(0); ++i)
        store.Prefs().SetInt("key" + std::to_string(i), i);
    const std::string key = "key" + std::to_string(state.range(0) / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Prefs().GetInt(key, -1));
}
BENCHMARK(PrefsReadInt)->Arg(10)->Arg(1000);

void PrefsReadMissing(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Prefs().GetString("absent", "default"));
}
BENCHMARK(PrefsReadMissing);

}  // namespace

BENCHMARK_MAIN();
