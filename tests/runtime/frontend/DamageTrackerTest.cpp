#include "runtime/frontend/DamageTracker.h"

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What a hand-written picture of three draw commands may change: a second
// rectangle in the middle command (a label grown longer), the last
// command's clip, the first command's image.
struct Change {
    const char* name;
    bool longerMiddle;
    float lastClipRight;
    int firstTexture;
    std::vector<std::array<int, 4>> areas;
    size_t sameCommands;
};

// A picture drawn by hand into one draw list, under an ImGui context of
// its own, leaving the one the other tests use as it was.
class HandDrawnPicture {
protected:
    HandDrawnPicture() : previous(ImGui::GetCurrentContext()), context(ImGui::CreateContext()) {
        ImGui::SetCurrentContext(context);
        fonts = ImGui::GetIO().Fonts;
        unsigned char* pixels;
        int width, height;
        fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        fonts->SetTexID(&kFontTexture);
        shared.TexUvWhitePixel = fonts->TexUvWhitePixel;
        shared.ClipRectFullscreen = {0, 0, 200, 200};
    }
    ~HandDrawnPicture() {
        ImGui::DestroyContext(context);
        ImGui::SetCurrentContext(previous);
    }

    // A new, empty list, clipped to the whole picture.
    ImDrawList& Begin() {
        list = std::make_unique<ImDrawList>(&shared);
        list->_ResetForNewFrame();
        list->PushClipRectFullScreen();
        return *list;
    }
    // The picture of what was drawn since Begin.
    ImDrawData& End() {
        lists[0] = list.get();
        data = ImDrawData{};
        data.Valid = true;
        data.CmdLists = lists;
        data.CmdListsCount = 1;
        data.DisplaySize = {200, 200};
        return data;
    }

    static inline int kFontTexture = 0;
    ImGuiContext* previous;
    ImGuiContext* context;
    ImFontAtlas* fonts = nullptr;
    ImDrawListSharedData shared;
    std::unique_ptr<ImDrawList> list;
    ImDrawList* lists[1] = {nullptr};
    ImDrawData data;
};

class DamageTrackerTest : public HandDrawnPicture, public testing::TestWithParam<Change> {
protected:
    // A command a widget: a square at 10 of an image, a square at 50 (and
    // one at 70) and a square at 100 of the font texture's white texel.
    ImDrawData& Picture(bool longerMiddle, float lastClipRight, int firstTexture) {
        ImDrawList& dl = Begin();
        dl.PushTextureID(&kOtherTextures[firstTexture]);
        dl.AddRectFilled({10, 10}, {30, 30}, IM_COL32(255, 0, 0, 255));
        dl.PopTextureID();
        dl.AddRectFilled({50, 10}, {60, 20}, IM_COL32(0, 255, 0, 255));
        if (longerMiddle)
            dl.AddRectFilled({70, 10}, {80, 20}, IM_COL32(0, 255, 0, 255));
        dl.PushClipRect({0, 0}, {lastClipRight, 190});
        dl.AddRectFilled({100, 100}, {120, 120}, IM_COL32(0, 0, 255, 255));
        return End();
    }

    static inline int kOtherTextures[2] = {0, 0};
};

using Rect = std::array<int, 4>;

std::vector<Rect> Rects(const std::vector<SDL_Rect>& areas) {
    std::vector<Rect> rects;
    for (const SDL_Rect& r : areas)
        rects.push_back({r.x, r.y, r.w, r.h});
    return rects;
}

// The box around all each command of the picture draws, a pixel wider
// each way, within its clip.
std::vector<Rect> ExpectedBounds(const Change& change) {
    const int lastRight = std::min(120, static_cast<int>(change.lastClipRight)) + 1;
    return {
        {9, 9, 22, 22}, {49, 9, change.longerMiddle ? 32 : 12, 12}, {99, 99, lastRight - 99, 22}};
}

// Each change is found in the command that made it, and only there: a
// command that draws more triangles moves none of the later ones' areas.
// Each command's bounds follow the picture, walked or taken over.
TEST_P(DamageTrackerTest, FindsWhatChangedAndNothingElse) {
    const Change& change = GetParam();
    rt::DamageTracker tracker;
    auto first = tracker.Damage(Picture(false, 200, 0), *fonts);
    EXPECT_EQ(Rects(first), (std::vector<Rect>{{0, 0, 200, 200}}));
    // Twice, so that the second comparison is against a picture whose
    // unchanged commands were taken over rather than walked.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(tracker.Damage(Picture(false, 200, 0), *fonts).empty()) << round;
        auto areas = tracker.Damage(
            Picture(change.longerMiddle, change.lastClipRight, change.firstTexture), *fonts);
        EXPECT_EQ(Rects(areas), change.areas) << round;
        EXPECT_EQ(tracker.SameCommands(), change.sameCommands) << round;
        EXPECT_EQ(Rects(tracker.CommandBounds()), ExpectedBounds(change)) << round;
        tracker.Damage(Picture(false, 200, 0), *fonts);
        EXPECT_EQ(Rects(tracker.CommandBounds()), ExpectedBounds({"", false, 200, 0, {}, 0}))
            << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DamageTrackerTest,
    testing::Values(Change{"Nothing", false, 200, 0, {}, 3},
                    Change{"LongerMiddle", true, 200, 0, {{69, 9, 12, 12}}, 1},
                    Change{"NarrowerLastClip", false, 110, 0, {{99, 99, 22, 22}}, 2},
                    Change{"OtherFirstTexture", false, 200, 1, {{9, 9, 22, 22}}, 0}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace

namespace {

// An image cut by an area keeps its pixels only when it is drawn texel for
// pixel: the area then stays as it is. A texture not said to be drawn so,
// or drawn at another size than its own, grows the area around it.
struct Cut {
    const char* name;
    std::optional<SDL_Point> size;  // what the tracker is told of the texture
    Rect whole;
};

class DamageTrackerCutTest : public HandDrawnPicture, public testing::TestWithParam<Cut> {
protected:
    // A 20 x 20 image at (10, 10).
    ImDrawData& Picture() {
        Begin().AddImage(&kImage, {10, 10}, {30, 30});
        return End();
    }

    static inline int kImage = 0;
};

TEST_P(DamageTrackerCutTest, AnImageDrawnTexelForPixelIsCutWhereTheAreaEnds) {
    const Cut& cut = GetParam();
    rt::DamageTracker tracker;
    int asked = 0;
    tracker.ExactTextures([&](ImTextureID texture) -> std::optional<SDL_Point> {
        ++asked;
        return texture == &kImage ? cut.size : std::nullopt;
    });
    tracker.Damage(Picture(), *fonts);
    EXPECT_GT(asked, 0);
    const SDL_Rect area = tracker.Whole({15, 15, 5, 5}, 0, SIZE_MAX);
    EXPECT_EQ((Rect{area.x, area.y, area.w, area.h}), cut.whole);
}

INSTANTIATE_TEST_SUITE_P(Cuts, DamageTrackerCutTest,
                         testing::Values(Cut{"TexelForPixel", SDL_Point{20, 20}, {15, 15, 5, 5}},
                                         Cut{"Scaled", SDL_Point{10, 10}, {9, 9, 22, 22}},
                                         Cut{"NotSaid", std::nullopt, {9, 9, 22, 22}}),
                         [](const testing::TestParamInfo<Cut>& info) { return info.param.name; });

}  // namespace
