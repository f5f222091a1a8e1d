/*
 * Scrolls a masked list of buttons by wheel, drag, page keys and keyboard focus, and checks the
 * scroll position, the pixels drawn and the rows pressed. The fixture builds the list once for
 * each test and notes each press by row number. Positions are in canvas units and grow from 0 at
 * the top of the content, while canvas y runs up, so scrolling down moves the rows to a higher y.
 * Mouse helpers turn canvas points into window pixels; a wheel event carries no point of its own
 * and acts where the last motion left the pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/ScrollRect.h"

namespace {

using testing_support::Near;
using testing_support::Rgb;

constexpr uint32_t kRowColour = 0xC03030;

// A view 400 high centred on the canvas (its top at y 1160), clipping and
// scrolling ten red rows of 100, each a button.
class FrontEndScroll : public testing_support::FrontEndFixture {
protected:
    FrontEndScroll() {
        auto& view = Widget("View", {540, 960}, {600, 400}, nullptr, rt::Color{0, 0, 0, 0});
        view.AddComponent<rt::RectMask>();
        scroll = &view.AddComponent<rt::ScrollRect>();
        // One notch moves exactly one row.
        scroll->wheelStep = 100.0f;
        auto& content = rt::GameObject::Create("Content", &view);
        auto& contentRect = content.AddComponent<rt::RectTransform>();
        // Stretched across the view and hung from its top edge by a pivot at the top, so the
        // height of 1000 extends downwards. With 400 in view, 600 is left to scroll.
        contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        contentRect.SetPivot({0.5f, 1.0f});
        contentRect.SetSizeDelta({0.0f, 1000.0f});
        scroll->content = contentRect;
        for (int i = 0; i < 10; ++i) {
            auto& row = rt::GameObject::Create("Row" + std::to_string(i), &content);
            auto& rect = row.AddComponent<rt::RectTransform>();
            rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            // Row i starts 100 * i below the content's top. Being 96 high, it leaves a gap of 4
            // before the next.
            rect.SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
            rect.SetSizeDelta({-20.0f, 96.0f});
            row.AddComponent<rt::Image>().SetColor(rt::Color::FromRgb(kRowColour));
            auto& button = row.AddComponent<rt::Button>();
            button.onClick += [this, i] { presses.push_back(i); };
            buttons.push_back(&button);
        }
        test.Frames(1);
    }
    // The canvas point in the middle of row i's place when not scrolled.
    static glm::vec2 RowSpot(int i) { return {540.0f, 1160.0f - 50.0f - 100.0f * i}; }

    // Only hands the event over and runs no frame. The casts drop fractions of a window pixel, so
    // a drag can end slightly off the canvas distance asked for.
    void Motion(glm::vec2 canvas) {
        glm::vec2 at = frontEnd->CanvasToWindow(canvas);
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = static_cast<int>(at.y);
        frontEnd->HandleEvent(event);
    }
    // Negative notches scroll down. The whole-number field loses any fraction, which the precise
    // one keeps.
    void Wheel(float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = notches;
        event.wheel.y = static_cast<Sint32>(notches);
        frontEnd->HandleEvent(event);
        test.Frames(1);
    }

    rt::ScrollRect* scroll = nullptr;
    // In row order, so an index here is also the row number.
    std::vector<rt::Button*> buttons;
    std::vector<int> presses;
};

TEST_F(FrontEndScroll, RowsOutsideTheMaskAreNeitherDrawnNorPressed) {
    EXPECT_TRUE(Near(Pixel(RowSpot(1)), Rgb(kRowColour)));
    EXPECT_TRUE(Near(Pixel(RowSpot(5)), Rgb(0x000000))) << "row 5 lies below the view";
    // Row 5's spot is at y 610, while the view ends at 760: the button exists there but the mask
    // keeps the click from it.
    Click(RowSpot(5));
    EXPECT_TRUE(presses.empty());
    Click(RowSpot(1));
    EXPECT_EQ(presses, std::vector<int>{1});
}

TEST_F(FrontEndScroll, TheWheelScrollsTheViewUnderThePointer) {
    Motion({100, 100});
    Wheel(-1.0f);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f) << "the pointer is not over the view";
    Motion(RowSpot(1));
    Wheel(-3.0f);
    EXPECT_FLOAT_EQ(scroll->Position(), 300.0f);
    Wheel(1.0f);
    EXPECT_FLOAT_EQ(scroll->Position(), 200.0f);
    // Row 3's middle was at y 810; scrolled by 200 it is at 1010, which is RowSpot(1).
    EXPECT_TRUE(Near(Pixel(RowSpot(1)), Rgb(kRowColour))) << "row 3 shows where row 1 was";
    Click(RowSpot(1));
    EXPECT_EQ(presses, std::vector<int>{3});
}

TEST_F(FrontEndScroll, AViewBehindAnOpenDialogDoesNotScroll) {
    // A dialog without a picture of its own: only its rule keeps the view still.
    auto& dialog = Widget("Dialog", {540, 300}, {200, 100}, nullptr, std::nullopt);
    dialog.AddComponent<rt::Dialog>();
    test.Frames(1);
    // The pointer is over the view and well clear of the dialog, which spans y 250 to 350, so the
    // dialog's picture or place cannot be what stops the wheel.
    Motion(RowSpot(1));
    Wheel(-2.0f);
    Key(SDLK_PAGEDOWN);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
    dialog.SetActive(false);
    test.Frames(1);
    // No new motion is needed: the pointer is still over the view, and the same wheel turn now
    // counts.
    Wheel(-2.0f);
    EXPECT_FLOAT_EQ(scroll->Position(), 200.0f);
}

TEST_F(FrontEndScroll, ADragScrollsAndPressesNothingWhileATremblingClickStillPresses) {
    MouseButton(RowSpot(3), true);
    Motion(RowSpot(3) + glm::vec2(0.0f, 80.0f));
    Motion(RowSpot(3) + glm::vec2(0.0f, 200.0f));
    // Row 3 has moved along with the pointer, so the button is let go over the row it was pressed
    // on; the drag alone must cancel the press.
    MouseButton(RowSpot(3) + glm::vec2(0.0f, 200.0f), false);
    test.Frames(2);
    EXPECT_NEAR(scroll->Position(), 200.0f, 2.0f) << "the content follows the pointer";
    EXPECT_TRUE(presses.empty());

    MouseButton(RowSpot(1), true);
    Motion(RowSpot(1) + glm::vec2(0.0f, 4.0f));
    MouseButton(RowSpot(1) + glm::vec2(0.0f, 4.0f), false);
    test.Frames(2);
    // The list is still scrolled by 200, so the spot of row 1 holds row 3. A move of 4 units is
    // too small to count as a drag.
    EXPECT_EQ(presses, std::vector<int>{3});
}

TEST_F(FrontEndScroll, PageKeysScrollAPageAndFocusBringsItsRowIntoView) {
    Key(SDLK_PAGEDOWN);
    EXPECT_FLOAT_EQ(scroll->Position(), 340.0f) << "a page less a strip";
    Key(SDLK_PAGEUP);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
    // Nothing has the focus at first, so the first Tab reaches row 0 and the seventh row 6.
    for (int i = 0; i < 7; ++i)
        Key(SDLK_TAB);
    ASSERT_EQ(frontEnd->Router().Focused(), buttons[6]);
    // Row 6 ends at 600 + 96 = 696 in the content; less the view's 400 that gives 296, the least
    // scroll that shows it whole.
    EXPECT_FLOAT_EQ(scroll->Position(), 296.0f) << "row 6 at the view's bottom";
    Key(SDLK_TAB, KMOD_SHIFT);
    Key(SDLK_TAB, KMOD_SHIFT);
    // The view shows 296 to 696 of the content, and row 4 spans 400 to 496, so nothing has to
    // move.
    EXPECT_FLOAT_EQ(scroll->Position(), 296.0f) << "row 4 is already in view";
}

}  // namespace
