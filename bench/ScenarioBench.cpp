/*
 * Measures two separate costs: a frame in which many animators play, and the parsing of a long
 * scenario text. The first builds its buttons and clips outside the timed loop and then steps the
 * world; the second builds one source string and parses it afresh in each iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/ui/AnimationClip.h"
#include "runtime/ui/Animator.h"

namespace {

using Property = rt::AnimationClip::Property;

// One frame of N buttons each running a looping clip that scales and fades
// the button and turns a child, with an event every loop.
void AnimatorFrame(benchmark::State& state) {
    rt::World world;
    for (int64_t i = 0; i < state.range(0); ++i) {
        rt::GameObject& button = rt::GameObject::Create("Button" + std::to_string(i));
        rt::GameObject::Create("Spinner", &button);
        // The last keys and the event share the time 1.2, so the lap event falls at the end of the
        // loop.
        button.AddComponent<rt::Animator>().AddState(
            "Spin",
            rt::AnimationClip("spin")
                .AddKey(Property::Scale, 0.0f, 1.0f)
                .AddKey(Property::Scale, 0.6f, 0.95f)
                .AddKey(Property::Scale, 1.2f, 1.0f)
                .AddKey(Property::Alpha, 0.0f, 1.0f)
                .AddKey(Property::Rotation, 0.0f, 360.0f, "Spinner")
                .AddKey(Property::Rotation, 1.2f, 0.0f, "Spinner")
                .AddEvent(1.2f, "Lap"),
            rt::Animator::Looping::Loop);
        // An empty handler gives the event a receiver, so the frame includes the cost of
        // delivering it.
        button.GetComponent<rt::Animator>()->RegisterMessage("Lap", [](const std::string&) {});
    }
    for (auto _ : state)
        world.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnimatorFrame)->Arg(2)->Arg(100);

void ParseScenario(benchmark::State& state) {
    std::string source;
    // Gives 2000 lines, half of them with a quoted word and a trailing comment, so both kinds of
    // text are parsed.
    for (int i = 0; i < 1000; ++i)
        source += "expect text MainMenu/Status \"VPN Connecting...\"  # check\nadvance 0.5\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::ScenarioParser::Parse(source));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}
BENCHMARK(ParseScenario);

}  // namespace

BENCHMARK_MAIN();
