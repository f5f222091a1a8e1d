/*
 * Times handing one integer to a handler by three routes: a bare std::function call as the
 * baseline, a dispatcher notification and an event broadcast. Each handler adds to a local sum,
 * which DoNotOptimize keeps the compiler from dropping.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Dispatcher.h"
#include "framework/EventCenter.h"
#include "framework/Param.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace velmora {
namespace {

void DirectFunctionCall(benchmark::State& state) {
    int64_t sum = 0;
    std::function<void(int)> call = [&sum](int v) { sum += v; };
    for (auto _ : state) {
        call(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DirectFunctionCall);

void DispatcherNotify(benchmark::State& state) {
    rt::World world;
    Dispatcher& dispatcher = Dispatcher::getInstance();
    // The dispatcher is shared, so observers left from an earlier run would add to the timed work.
    dispatcher.RemoveAllObserver();
    int64_t sum = 0;
    std::vector<rt::GameObject*> receivers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        rt::GameObject& go = rt::GameObject::Create("r" + std::to_string(i));
        dispatcher.AddObserver(go, "UI_ShowOrHideWait", [&sum](DispatchArgs* p) {
            // The cast is unchecked: what is notified under this name must be a Param.
            sum += static_cast<Param*>(p)->intValue;
        });
    }
    Param param(1);
    for (auto _ : state) {
        dispatcher.Notify("UI_ShowOrHideWait", &param);
        benchmark::DoNotOptimize(sum);
    }
    // Counts deliveries, not notifications: 10 iterations with 100 receivers make 1,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    dispatcher.RemoveAllObserver();
}
BENCHMARK(DispatcherNotify)->Arg(1)->Arg(100);

void EventCenterBroadcastOneListener(benchmark::State& state) {
    int64_t sum = 0;
    rt::Handler<int> listener([&sum](int v) { sum += v; });
    EventCenter::AddListener(EventDefine::AddScore, listener);
    for (auto _ : state) {
        EventCenter::Broadcast(EventDefine::AddScore, 1);
        benchmark::DoNotOptimize(sum);
    }
    // The listener holds a reference to sum, so it must go before this function returns.
    EventCenter::RemoveListener(EventDefine::AddScore, listener);
}
BENCHMARK(EventCenterBroadcastOneListener);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
