// The country list with the scene's 52 countries and with 5,000, in desktop
// mode, in a window when DISPLAY is set (else headless, on the software
// renderer): a keystroke in the search field (the search and the picture
// after it), the search alone, the open list's picture alone, and a frame
// of scrolling. bench/country_list.sh prints the 5,000 figures as ratios to
// the 52 ones, with the peak memory of each. The keystroke and the scroll
// frame are also measured with the 52 bound to rows only in sight, as a
// long list is: what the window itself costs over a row each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/AppWiring.h"
#include "connect/ConnectInfoPanel.h"
#include "connect/SelectCountryPanel.h"
#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/frontend/FrontEnd.h"
#include "scenes/MainMenuScene.h"

namespace {

// A row for each country up to the list's threshold, as the scene has it,
// or rows only for those in sight whatever the count.
enum class Rows { AsTheScene, InSight };

struct Picker {
    explicit Picker(int count, Rows rows = Rows::AsTheScene)
        : dataDir(MakeDataDir()), frontEnd(world, Options()) {
        simulation = velmora::AppWiring::Assemble(velmora::AppOptions::Mode::Desktop);
        for (int i = 0; i < 1200 && rt::SceneManager::ActiveSceneName() != "MainMenu"; ++i)
            world.RunFrames(1);
        info = rt::FindObjectOfType<velmora::ConnectInfoPanel>();
        // The scene's countries again and again, as distinct records.
        auto base = velmora::MainMenuScene::Countries();
        info->countries.clear();
        for (int i = 0; i < count; ++i) {
            auto country = *base[static_cast<size_t>(i) % base.size()];
            if (i >= static_cast<int>(base.size()))
                country.Name += " " + std::to_string(i / static_cast<int>(base.size()) + 1);
            info->countries.push_back(std::make_shared<velmora::CountryItem>(country));
        }
        if (rows == Rows::InSight)
            info->countrySelectPanel->recycleAbove = 0;
        info->OnCountryClick();
        world.RunFrames(10);
        panel = info->countrySelectPanel.Get();
    }
    ~Picker() {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    static std::filesystem::path MakeDataDir() {
        rt::Debug::SetEchoToStderr(false);
        auto dir = std::filesystem::temp_directory_path() / "velmora-bench-country-search";
        std::filesystem::create_directories(dir);
        rt::Application::SetPersistentDataPath(dir.string());
        return dir;
    }
    // In a window when there is a display (the renderer a user has), else
    // on the headless software renderer.
    static rt::FrontEnd::Options Options() {
        rt::FrontEnd::Options options;
        options.mode = Windowed() ? rt::FrontEnd::Mode::Window : rt::FrontEnd::Mode::Headless;
        options.size = Windowed() ? glm::ivec2{860, 960} : glm::ivec2{540, 960};
        options.devicePanel = Windowed();
        return options;
    }
    static bool Windowed() { return std::getenv("DISPLAY") != nullptr; }

    std::filesystem::path dataDir;
    rt::World world;
    rt::FrontEnd frontEnd;
    velmora::AppWiring::Simulation simulation;
    velmora::ConnectInfoPanel* info = nullptr;
    velmora::SelectCountryPanel* panel = nullptr;
};

// The open list's picture drawn again, with nothing typed: what a keystroke
// costs beyond it is the search's.
void BM_RedrawOfCountries(benchmark::State& state) {
    Picker picker(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        picker.world.RequestRedraw();
        picker.world.RunFrames(1);
    }
    state.counters["window"] = Picker::Windowed() ? 1 : 0;
}
BENCHMARK(BM_RedrawOfCountries)->Arg(52)->Arg(5000)->Unit(benchmark::kMillisecond);

// The search alone: folding the text and showing and hiding the rows.
void BM_SearchOnlyInCountries(benchmark::State& state) {
    Picker picker(static_cast<int>(state.range(0)));
    const char* texts[] = {"u", "un", "united", "uni", ""};
    size_t next = 0;
    for (auto _ : state) {
        picker.panel->searchField->SetText(texts[next]);
        next = (next + 1) % std::size(texts);
    }
}
BENCHMARK(BM_SearchOnlyInCountries)->Arg(52)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Typing "united" and deleting it again, one keystroke an iteration: the
// search and the frame that draws its result.
void BM_Keystroke(benchmark::State& state, Rows rows) {
    Picker picker(static_cast<int>(state.range(0)), rows);
    const std::string word = "united";
    std::vector<std::string> texts;
    for (size_t i = 0; i <= word.size(); ++i)
        texts.push_back(word.substr(0, i));
    for (size_t i = word.size(); i-- > 1;)
        texts.push_back(word.substr(0, i));
    size_t next = 0;
    int64_t before = picker.frontEnd.PicturesDrawn();
    for (auto _ : state) {
        picker.panel->searchField->SetText(texts[next]);
        next = (next + 1) % texts.size();
        picker.world.RunFrames(1);
    }
    state.counters["pictures"] = static_cast<double>(picker.frontEnd.PicturesDrawn() - before);
    state.counters["window"] = Picker::Windowed() ? 1 : 0;
    state.counters["shown_at_end"] = static_cast<double>(picker.panel->ShownCountries().size());
}
void BM_KeystrokeInCountries(benchmark::State& state) {
    BM_Keystroke(state, Rows::AsTheScene);
}
BENCHMARK(BM_KeystrokeInCountries)->Arg(52)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, in_sight, Rows::InSight)->Arg(52)->Unit(benchmark::kMillisecond);

// One frame of a steady scroll through all the rows and back.
void BM_ScrollFrame(benchmark::State& state, Rows rows) {
    Picker picker(static_cast<int>(state.range(0)), rows);
    rt::ScrollRect& scroll = *picker.panel->scrollView;
    float step = 40.0f;
    for (auto _ : state) {
        if (!scroll.ScrollBy(step)) {
            step = -step;
            scroll.ScrollBy(step);
        }
        picker.world.RunFrames(1);
    }
    state.counters["max_position"] = scroll.MaxPosition();
}
void BM_ScrollFrameInCountries(benchmark::State& state) {
    BM_ScrollFrame(state, Rows::AsTheScene);
}
BENCHMARK(BM_ScrollFrameInCountries)->Arg(52)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScrollFrame, in_sight, Rows::InSight)->Arg(52)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
