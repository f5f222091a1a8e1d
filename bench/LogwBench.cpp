#include <benchmark/benchmark.h>

#include <string>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/GUI.h"
#include "util/Logw.h"

namespace velmora {
namespace {

// Stands in for the drawing backend: touches every byte it is given, as
// laying out a label would.
class TouchingBackend : public rt::GUIBackend {
public:
    size_t touched = 0;
    bool Button(const rt::GUIRect&, const std::string& label, const rt::GUIStyle&) override {
        Touch(label);
        return false;
    }
    void Label(const rt::GUIRect&, const std::string& text, const rt::GUIStyle&) override {
        Touch(text);
    }
    void Box(const rt::GUIRect&, const rt::Color&, float) override {}

private:
    void Touch(const std::string& text) {
        for (char c : text)
            touched += static_cast<unsigned char>(c);
    }
};

// One console frame (its Update and GUI pass) with this many lines logged.
void LogwFrame(benchmark::State& state) {
    rt::Debug::SetLogEnabled(false);
    rt::World world;
    TouchingBackend backend;
    rt::GUI::SetBackend(&backend);
    Logw& console = rt::GameObject::Create("Console").AddComponent<Logw>();
    world.RunFrames(1);
    static int64_t logged = 0;
    for (; logged < state.range(0); ++logged)
        Logw::Log("登录成功 line " + std::to_string(logged) + " of the console benchmark");
    for (auto _ : state) {
        console.Update();
        console.OnGUI();
    }
    benchmark::DoNotOptimize(backend.touched);
    state.counters["buffer_bytes"] = static_cast<double>(Logw::Buffer().size());
    rt::GUI::SetBackend(nullptr);
}
BENCHMARK(LogwFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
