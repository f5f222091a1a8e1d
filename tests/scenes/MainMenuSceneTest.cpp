/*
 * Runs the real start-up into the connection screen on a simulated phone and checks the screen as
 * a user meets it: first look, connect cycle, country list and where presses land. Open must come
 * first in the fixture's tests, since it sets the sign-in switch, registers both scenes and waits
 * for the screen. After that the tests find objects by path, press buttons directly and advance
 * the session's clock, reading the outcome from the objects and from the controller's state.
 * Changes that need a layout pass get a frame before rectangles are read.
 */
#include "scenes/MainMenuScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "connect/ConnectCtrl.h"
#include "connect/SelectCountryItem.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/frontend/ScreenLayout.h"
#include "runtime/frontend/WidgetLayout.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/ui/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "scenes/MainMenuClips.h"
#include "scenes/RowGrid.h"
#include "scenes/StartupScene.h"
#include "sim/Toast.h"
#include "support/PhoneSession.h"

namespace velmora {
namespace {

class MainMenuSceneTest : public testing::Test {
protected:
    using Mode = testing_support::PhoneSession::Mode;

    explicit MainMenuSceneTest(Mode mode = Mode::Phone) : session(mode) {}

    // Runs the start-up until the connection screen has had its first frame.
    void Open(bool signedIn = false) {
        // The switch is set before the start-up scene loads, so the whole start-up runs with the
        // chosen sign-in state.
        std::string error;
        ASSERT_TRUE(rt::DevicePanel::Instance().Set("signed-in", signedIn ? "yes" : "no", &error))
            << error;
        // Both scenes are registered before the load because start-up moves on to the connection
        // screen by itself.
        StartupScene::Register();
        MainMenuScene::Register();
        rt::World::Current().LoadSceneNow(StartupScene::kName);
        ASSERT_TRUE(session.RunUntil(
            [] { return rt::SceneManager::ActiveSceneName() == MainMenuScene::kName; }));
        // RunUntil returns as soon as the scene is active; this extra frame gives its components
        // their first update.
        session.Frames(1);
    }
    // Tries rt::Find, then compares the full path of every object in the world, so that parts Find
    // does not return, such as hidden ones, can still be looked up. The path has to exist, because
    // the result is a reference.
    static rt::GameObject& At(const std::string& path) {
        rt::GameObject* found = rt::Find(path);
        if (!found) {
            for (const auto& object : rt::World::Current().Objects())
                if (object->Path() == path)
                    found = object.get();
        }
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static bool Press(const std::string& path) {
        return At(path).GetComponent<rt::Button>()->Press();
    }
    static ConnectCtrl& Ctrl() { return *rt::FindObjectOfType<ConnectCtrl>(); }

    testing_support::PhoneSession session;
};

TEST_F(MainMenuSceneTest, OpensWithTheConnectButtonSignInAndUnitedStatesAndTheListHidden) {
    Open();
    EXPECT_TRUE(At("MainMenu/ConnectButton").ActiveSelf());
    EXPECT_FALSE(At("MainMenu/DisconnectButton").ActiveSelf());
    EXPECT_TRUE(At("MainMenu/LoginButton").ActiveSelf());
    EXPECT_FALSE(At("MainMenu/CountryList").ActiveSelf());
    EXPECT_EQ(At("MainMenu/Status").GetComponent<rt::Text>()->GetText(), "Click the center button");
    EXPECT_EQ(At("MainMenu/Country/Name").GetComponent<rt::Text>()->GetText(), "United States");
    EXPECT_EQ(At("MainMenu/Country/Flag").GetComponent<rt::Image>()->SpritePath(), "flags/us.png");
}

TEST_F(MainMenuSceneTest, TheToastsPlaceCoversNoControlAndNoTextOfTheScreen) {
    Open();
    // The toast's place is in GUI units, y down from the top.
    const rt::GUIRect place = sim::Toast::kPlace;
    // Canvas y runs up from the bottom, so the place is flipped: one at y = 100 with height 50
    // reaches from 150 to 100 below the top of the canvas. The sizes can be compared as they are,
    // without scaling.
    const float top = rt::RectTransform::kCanvasHeight - place.y;
    const float bottom = top - place.height;
    int seen = 0;
    for (const auto& object : rt::World::Current().Objects()) {
        const auto* rect = object->GetComponent<rt::RectTransform>();
        // Hidden objects are passed over, so the closed country list does not count, and neither
        // do images that are not buttons.
        if (!rect || !object->ActiveInHierarchy() ||
            !(object->GetComponent<rt::Button>() || object->GetComponent<rt::Text>()))
            continue;
        ++seen;
        const rt::RectTransform::Rect r = rect->CanvasRect();
        const bool overlaps = r.x < place.x + place.width && place.x < r.x + r.width && r.y < top &&
                              bottom < r.y + r.height;
        EXPECT_FALSE(overlaps) << object->Path();
    }
    // Without this the test would also pass if the filter above skipped everything.
    EXPECT_GT(seen, 5);
}

// Follows one full round: connect appears and pauses, a press collects, the buttons swap,
// disconnect appears and pauses, a press uncollects, and connect appears again. Each advance is a
// clip's length plus slack, so the steps depend on one another and cannot be reordered.
TEST_F(MainMenuSceneTest, TheButtonsGoRoundTheWholeCycleOnTheirOwnAnimations) {
    Open(/*signedIn=*/true);
    auto* connectAnimator = At("MainMenu/ConnectButton").GetComponent<rt::Animator>();
    auto* disconnectAnimator = At("MainMenu/DisconnectButton").GetComponent<rt::Animator>();
    session.Advance(MainMenuClips::kAppearSeconds + 0.1);
    EXPECT_FALSE(connectAnimator->Enabled()) << "appearing ends by stopping the connect animator";

    ASSERT_TRUE(Press("MainMenu/ConnectButton"));
    EXPECT_EQ(Ctrl().State(), ConnectState::Collecting);
    session.Advance(1.0);
    EXPECT_EQ(connectAnimator->CurrentStateName(), "Connecting");
    // Together with the second before it this makes 5.1 seconds since the press, by which time
    // collecting has to be done.
    session.Advance(4.1);
    ASSERT_EQ(Ctrl().State(), ConnectState::Collected);

    // Being collected does not swap the buttons at once; that waits for the next code of the
    // connecting loop, at most one check away. The 0.02 covers a frame of 1/60, about 0.017.
    session.Advance(MainMenuClips::kSwapCheckSeconds + 0.02);
    EXPECT_FALSE(At("MainMenu/ConnectButton").ActiveSelf());
    EXPECT_TRUE(At("MainMenu/DisconnectButton").ActiveSelf());
    session.Advance(MainMenuClips::kDisconnectAppearSeconds + 0.1);
    EXPECT_FALSE(disconnectAnimator->Enabled())
        << "appearing ends by stopping the disconnect animator";

    ASSERT_TRUE(Press("MainMenu/DisconnectButton"));
    EXPECT_EQ(Ctrl().State(), ConnectState::Uncollected);
    // The state changed with the press itself, but the buttons change places when the leaving clip
    // has ended.
    session.Advance(MainMenuClips::kLeaveSeconds + 0.1);
    EXPECT_TRUE(At("MainMenu/ConnectButton").ActiveSelf());
    EXPECT_FALSE(At("MainMenu/DisconnectButton").ActiveSelf());
    session.Advance(MainMenuClips::kAppearSeconds + 0.1);
    EXPECT_FALSE(connectAnimator->Enabled());
    // Shown a second time, the connect button has to start from Appear again and stop there, not
    // pick up the loop it was in when it was hidden.
    EXPECT_EQ(connectAnimator->CurrentStateName(), "Appear");
}

TEST_F(MainMenuSceneTest, TheRowsFitTheScrollViewsWidthWithoutOverlappingAndScrollToTheLast) {
    Open();
    ASSERT_TRUE(Press("MainMenu/Country"));
    // The rows get their places during a frame, so rectangles read straight after the press could
    // be out of date.
    session.Frames(1);
    rt::GameObject& viewport = At("MainMenu/CountryList/Card/Viewport");
    auto view = viewport.GetComponent<rt::RectTransform>()->CanvasRect();
    auto card = At("MainMenu/CountryList/Card").GetComponent<rt::RectTransform>()->CanvasRect();
    EXPECT_TRUE(view.x >= card.x && view.y >= card.y &&
                view.x + view.width <= card.x + card.width &&
                view.y + view.height <= card.y + card.height);
    const auto& rows = At("MainMenu/CountryList/Card/Viewport/Items").Children();
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto r = rows[i]->GetComponent<rt::RectTransform>()->CanvasRect();
        EXPECT_TRUE(r.x >= view.x && r.x + r.width <= view.x + view.width)
            << rows[i]->GetComponent<SelectCountryItem>()->Info()->Name;
        // Comparing each row with the earlier ones covers every pair once. Edges that touch count
        // as apart.
        for (size_t j = 0; j < i; ++j) {
            auto o = rows[j]->GetComponent<rt::RectTransform>()->CanvasRect();
            bool apart = r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height ||
                         o.y >= r.y + r.height;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    auto* scroll = viewport.GetComponent<rt::ScrollRect>();
    // The furthest scroll position must bring the last row into view; the check below that it is
    // above zero makes sure there was something to scroll.
    scroll->SetPosition(scroll->MaxPosition());
    auto last = rows.back()->GetComponent<rt::RectTransform>()->CanvasRect();
    EXPECT_GT(scroll->MaxPosition(), 0.0f);
    const float padding =
        At("MainMenu/CountryList/Card/Viewport/Items").GetComponent<RowGrid>()->padding;
    // At the end of the scroll the grid's own bottom padding still lies under the last row, so the
    // row's lower edge sits that far above the view's.
    EXPECT_FLOAT_EQ(last.y, view.y + padding) << "the last row ends at the view's bottom";
}

TEST_F(MainMenuSceneTest, CountriesAreInNameOrderAsAReaderSortsThem) {
    std::vector<std::string> names;
    for (const auto& country : MainMenuScene::Countries())
        names.push_back(country->Name);
    // The exact count is pinned, so adding or removing a country means changing this number, and
    // perhaps the row index used for Japan below.
    ASSERT_EQ(names.size(), 52u);
    EXPECT_EQ(names.front(), "Argentina");
    EXPECT_EQ(names.back(), "Vietnam");
    // Gives a position in the list. A missing name gives 52, one past the last, so it cannot pass
    // for a neighbour of a listed one.
    auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // Accents aside: between Colombia and Czechia, Türkiye before Ukraine.
    EXPECT_EQ(at("Côte d'Ivoire"), at("Colombia") + 1);
    // Plain byte order would fail here: in UTF-8 the ô starts with a byte above every ASCII
    // letter, which would put Côte d'Ivoire after Czechia.
    EXPECT_EQ(at("Czechia"), at("Côte d'Ivoire") + 1);
    EXPECT_EQ(at("Ukraine"), at("Türkiye") + 1);
}

TEST_F(MainMenuSceneTest, TheCountryDisplayOpensTheListAndARowPicksACountry) {
    Open();
    ASSERT_TRUE(Press("MainMenu/Country"));
    session.Frames(1);
    rt::GameObject& items = At("MainMenu/CountryList/Card/Viewport/Items");
    ASSERT_EQ(items.Children().size(), MainMenuScene::Countries().size());
    // Rows follow the order of Countries(), so this is the 27th name. The check on the next line
    // catches a shifted list before the wrong row is pressed.
    rt::GameObject& japan = *items.Children()[26];
    ASSERT_EQ(japan.GetComponent<SelectCountryItem>()->Info()->Name, "Japan");
    // A single press on the row both closes the list and updates the displayed name, with no frame
    // needed in between.
    ASSERT_TRUE(japan.GetComponent<rt::Button>()->Press());
    EXPECT_FALSE(At("MainMenu/CountryList").ActiveSelf());
    EXPECT_EQ(At("MainMenu/Country/Name").GetComponent<rt::Text>()->GetText(), "Japan");

    ASSERT_TRUE(Press("MainMenu/Country"));
    ASSERT_TRUE(Press("MainMenu/CountryList/Card/Close"));
    EXPECT_FALSE(At("MainMenu/CountryList").ActiveSelf());
}

// The object a press at the canvas point lands on, and whether it is under `path`.
bool LandsUnder(glm::vec2 canvas, const std::string& path) {
    auto layout = rt::ScreenLayout::Fit({1080, 1920}, 0);
    auto widgets = rt::WidgetLayout::Collect(rt::World::Current(), layout);
    // The hit may be a child of the object asked about, such as an icon on a button, so its
    // parents are searched as well. A press that hits nothing skips the loop and gives false.
    for (rt::GameObject* hit = rt::WidgetLayout::HitTest(widgets, layout.CanvasToPixel(canvas));
         hit; hit = hit->Parent())
        if (hit->Path() == path)
            return true;
    return false;
}

TEST_F(MainMenuSceneTest, PressesReachTheRoundButtonUnlessTheListIsOpen) {
    Open();
    auto rect = At("MainMenu/ConnectButton").GetComponent<rt::RectTransform>()->CanvasRect();
    const glm::vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    EXPECT_TRUE(LandsUnder(centre, "MainMenu/ConnectButton"));
    ASSERT_TRUE(Press("MainMenu/Country"));
    session.Frames(1);
    // The same point that reached the button now has to reach the list, so the open pop-up keeps
    // presses from the screen behind it.
    EXPECT_TRUE(LandsUnder(centre, "MainMenu/CountryList"));
    // A point near the corner lies outside the card and must land on the Dim, which shows that the
    // cover reaches the edges too.
    EXPECT_TRUE(LandsUnder({20.0f, 20.0f}, "MainMenu/CountryList/Dim"));
}

TEST(MainMenuCountries, AtLeastFortyWithDistinctNamesAndAShippedFlagEach) {
    auto countries = MainMenuScene::Countries();
    EXPECT_GE(countries.size(), 40u);
    std::set<std::string> names;
    for (const auto& country : countries) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(names.insert(country->Name).second) << country->Name;
        std::ifstream png(std::filesystem::path(VELMORA_ASSETS_DIR) / country->Icon,
                          std::ios::binary);
        // A PNG file begins with an eight-byte signature whose second to fourth bytes are the
        // letters PNG. The stream turns false if the file is missing or shorter than eight bytes,
        // so both cases fail as well.
        char magic[8] = {};
        png.read(magic, sizeof magic);
        EXPECT_TRUE(png && std::string(magic + 1, 3) == "PNG") << country->Icon;
    }
}

}  // namespace
}  // namespace velmora
