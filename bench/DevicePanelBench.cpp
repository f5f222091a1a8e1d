// One picture of the window with the device panel's log console shown, for
// a log of 100 and of 100,000 lines: in a window when a display is set,
// offscreen otherwise. The two should cost the same.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Debug.h"
#include "runtime/core/World.h"
#include "runtime/frontend/FrontEnd.h"
#include "runtime/platform/ConsoleFeed.h"
#include "runtime/platform/DevicePanel.h"

namespace {

class ListFeed : public rt::ConsoleFeed {
public:
    std::vector<std::string> lines;
    size_t LineCount() const override { return lines.size(); }
    std::string_view Line(size_t index) const override { return lines[index]; }
    void Clear() override { lines.clear(); }
};

void BM_PanelPictureWithConsole(benchmark::State& state) {
    rt::Debug::SetEchoToStderr(false);
    const bool window = std::getenv("DISPLAY") != nullptr;
    rt::FrontEnd::Options options;
    options.mode = window ? rt::FrontEnd::Mode::Window : rt::FrontEnd::Mode::Headless;
    options.size = {860, 960};
    options.devicePanel = true;
    rt::World world;
    rt::FrontEnd frontEnd(world, options);
    auto feed = std::make_shared<ListFeed>();
    for (int64_t i = 0; i < state.range(0); ++i)
        feed->lines.push_back("[SDKMgr] line " + std::to_string(i) + " of the console benchmark");
    rt::DevicePanel::Instance().SetConsole(feed);
    rt::DevicePanel::Instance().SetConsoleShown(true);
    world.RunFrames(5);  // fonts, first pictures, the scroll to the newest line
    const int64_t before = frontEnd.PicturesDrawn();
    for (auto _ : state) {
        // A frame may go by without a picture; each timed pass ends with one.
        const int64_t drawn = frontEnd.PicturesDrawn();
        world.RequestRedraw();
        for (int frame = 0; frame < 10 && frontEnd.PicturesDrawn() == drawn; ++frame)
            world.RunFrames(1);
        if (frontEnd.PicturesDrawn() == drawn) {
            state.SkipWithError("ten frames drew no picture");
            break;
        }
    }
    state.counters["pictures"] = static_cast<double>(frontEnd.PicturesDrawn() - before);
    state.counters["rows_drawn"] = static_cast<double>(frontEnd.PanelView().Console().RowsDrawn());
    state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_PanelPictureWithConsole)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
