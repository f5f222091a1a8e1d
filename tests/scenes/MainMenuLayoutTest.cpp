/*
 * Builds the main menu's objects in a test world without running the scene, then checks their
 * geometry and paths. Two tests walk all the objects in the world and compare canvas rectangles,
 * one against the space kept for the banner and one against the edges of the canvas. The last pins
 * the paths by which other code finds the parts, so renaming or moving an object shows up here.
 */
#include "scenes/MainMenuLayout.h"

#include <gtest/gtest.h>

#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using velmora::MainMenuLayout;

// The comparisons are strict, so rectangles that merely touch do not overlap: a widget starting at
// y = 100 above a banner 100 high gives 100 < 100, which is false.
bool Overlaps(const rt::RectTransform::Rect& a, const rt::RectTransform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class MainMenuLayoutTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the world has to stay above
    // parts: Build creates its objects in it.
    testing_support::TestWorld test;
    MainMenuLayout::Parts parts = MainMenuLayout::Build();
};

TEST_F(MainMenuLayoutTest, NothingOfTheScreenIsDrawnInTheBannerSpace) {
    rt::GameObject* banner = parts.root->FindChild("BannerSpace");
    ASSERT_NE(banner, nullptr);
    auto bannerRect = banner->GetComponent<rt::RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(bannerRect.y, 0.0f);
    EXPECT_FLOAT_EQ(bannerRect.height, MainMenuLayout::kBannerSpaceHeight);
    EXPECT_FLOAT_EQ(bannerRect.width, rt::RectTransform::kCanvasWidth);

    rt::GameObject* background = parts.root->FindChild("Background");
    for (const auto& object : test.World().Objects()) {
        // The backdrop and the pop-up (which covers everything while open) may.
        if (object.get() == background || object.get() == parts.countryList)
            continue;
        // The walk up the parents finds whether the object lies in the pop-up. Of the pop-up's
        // contents just the Dim is let off; its card and everything in it must still keep clear of
        // the banner.
        bool underList = false;
        for (auto* p = object->Parent(); p; p = p->Parent())
            underList |= p == parts.countryList;
        if (underList && object->Name() == "Dim")
            continue;
        // An object with neither image nor text shows nothing itself, so a plain container may
        // span the banner space.
        bool drawn = object->GetComponent<rt::Image>() || object->GetComponent<rt::Text>();
        auto* rect = object->GetComponent<rt::RectTransform>();
        if (!drawn || !rect)
            continue;
        EXPECT_FALSE(Overlaps(rect->CanvasRect(), bannerRect)) << object->Path();
    }
}

TEST_F(MainMenuLayoutTest, EveryWidgetIsOnTheCanvas) {
    for (const auto& object : test.World().Objects()) {
        auto* rect = object->GetComponent<rt::RectTransform>();
        if (!rect)
            continue;
        // The bounds are exact, with no tolerance, and hold for hidden widgets too, because the
        // walk does not look at whether an object is active.
        auto r = rect->CanvasRect();
        EXPECT_GE(r.x, 0.0f) << object->Path();
        EXPECT_GE(r.y, 0.0f) << object->Path();
        EXPECT_LE(r.x + r.width, rt::RectTransform::kCanvasWidth) << object->Path();
        EXPECT_LE(r.y + r.height, rt::RectTransform::kCanvasHeight) << object->Path();
    }
}

TEST_F(MainMenuLayoutTest, PartsAreAtThePathsScenariosUse) {
    EXPECT_EQ(parts.root->Path(), "MainMenu");
    EXPECT_EQ(parts.connectButton->Path(), "MainMenu/ConnectButton");
    EXPECT_EQ(parts.disconnectButton->Path(), "MainMenu/DisconnectButton");
    EXPECT_EQ(parts.loginButton->Path(), "MainMenu/LoginButton");
    EXPECT_EQ(parts.status->GameObject().Path(), "MainMenu/Status");
    EXPECT_EQ(parts.country->Path(), "MainMenu/Country");
    EXPECT_EQ(parts.listClose->Path(), "MainMenu/CountryList/Card/Close");
}

}  // namespace
