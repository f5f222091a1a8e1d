/*
 * Times whole frames of the runtime: a thousand updating components, one bare object, a thousand
 * messages, and a tree of rows being destroyed. Each benchmark builds its own world, fills it
 * through GameObject::Create and steps it with RunFrames(1). Counter and Sink do next to nothing,
 * so the time measured is mostly the runtime's own.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/core/World.h"

namespace {

class Counter : public rt::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class Sink : public rt::Component {
public:
    int64_t received = 0;
    void Awake() override {
        RegisterMessage("OnHost", [this](const std::string&) { ++received; });
    }
};

void FrameWithThousandComponents(benchmark::State& state) {
    rt::World world;
    for (int i = 0; i < 1000; ++i)
        rt::GameObject::Create("o" + std::to_string(i)).AddComponent<Counter>();
    // One untimed frame comes first, so work done once for new components stays out of the
    // measurement.
    world.RunFrames(1);
    for (auto _ : state)
        world.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(FrameWithThousandComponents);

void IdleFrame(benchmark::State& state) {
    rt::World world;
    rt::GameObject::Create("only");
    for (auto _ : state)
        world.RunFrames(1);
}
BENCHMARK(IdleFrame);

void MessageDelivery(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    rt::World world;
    auto& sink = rt::GameObject::Create("sdkBridge").AddComponent<Sink>();
    for (auto _ : state) {
        // Sending and the frame after it are timed together; the sink must exist first because the
        // messages name its object.
        for (int i = 0; i < 1000; ++i)
            rt::SendMessage("sdkBridge", "OnHost", "{\"code\":0}");
        world.RunFrames(1);
    }
    benchmark::DoNotOptimize(sink.received);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(MessageDelivery);

// A list of N rows (each with a child) built and destroyed in one frame, as
// a picker does when it is filled again: the time per row stays flat as N
// grows when removal is linear.
void DestroyRows(benchmark::State& state) {
    rt::World world;
    rt::GameObject::Create("screen");
    for (auto _ : state) {
        // Building the rows and running their first frame are left out; the clock covers Destroy
        // and the frame after it.
        state.PauseTiming();
        auto& list = rt::GameObject::Create("list");
        for (int64_t i = 0; i < state.range(0); ++i) {
            auto& row = rt::GameObject::Create("row", &list);
            rt::GameObject::Create("label", &row).AddComponent<Counter>();
        }
        world.RunFrames(1);
        state.ResumeTiming();
        rt::Destroy(list);
        world.RunFrames(1);
    }
    // An item is a row, not an object: with 52 rows, 105 objects go (list, rows and labels) but 52
    // items are counted.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DestroyRows)->Arg(52)->Arg(1000)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
