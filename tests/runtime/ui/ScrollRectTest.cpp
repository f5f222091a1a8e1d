/*
 * Checks a scroll view's position, which runs from 0 at the content's top to the content height
 * less the view height. Setting, scrolling by an amount and revealing a row return whether the
 * position changed. The tests read either the position or a row's distance from the view's top,
 * which shows that the content itself moved. Resized content is brought back into range when a
 * frame runs.
 */
#include "runtime/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

// A view 400 high at the canvas' bottom-left, with content 1000 high and
// rows of 100 at the content's top.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        auto& view = rt::GameObject::Create("View");
        auto& viewRect = view.AddComponent<rt::RectTransform>();
        viewRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        viewRect.SetPivot({0.0f, 0.0f});
        viewRect.SetSizeDelta({300.0f, 400.0f});
        scroll = &view.AddComponent<rt::ScrollRect>();
        auto& content = rt::GameObject::Create("Content", &view);
        contentRect = &content.AddComponent<rt::RectTransform>();
        contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        contentRect->SetPivot({0.5f, 1.0f});
        contentRect->SetAnchoredPosition({0.0f, 0.0f});
        contentRect->SetSizeDelta({0.0f, 1000.0f});
        scroll->content = *contentRect;
        for (int i = 0; i < 10; ++i) {
            auto& row = rt::GameObject::Create("Row", &content);
            auto& rect = row.AddComponent<rt::RectTransform>();
            rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            // The y axis points up, so row i starts 100 * i below the content's top.
            rect.SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
            rect.SetSizeDelta({0.0f, 100.0f});
            rows[i] = &rect;
        }
    }
    // The row's top, measured down from the view's top.
    float RowTopInView(int i) const {
        // Both rectangles are in canvas space with y up, so a top edge is y + height. The result
        // is negative for a row that starts above the view.
        auto view = scroll->GameObject().GetComponent<rt::RectTransform>()->CanvasRect();
        auto row = rows[i]->CanvasRect();
        return (view.y + view.height) - (row.y + row.height);
    }

    testing_support::TestWorld test;
    rt::ScrollRect* scroll = nullptr;
    rt::RectTransform* contentRect = nullptr;
    rt::RectTransform* rows[10] = {};
};

TEST_F(ScrollRectTest, PositionStaysBetweenTheTopAndTheContentsEnd) {
    // 1000 of content less 400 of view.
    EXPECT_FLOAT_EQ(scroll->MaxPosition(), 600.0f);
    struct Case {
        float asked, found;
        bool changed;
    };
    // The cases share one view and build on each other: the second 250 changes nothing. Infinity
    // is ignored like NaN and not clamped to 600, so the position stays at the 0 left by the case
    // before.
    const Case cases[] = {{250.0f, 250.0f, true}, {250.0f, 250.0f, false}, {5000.0f, 600.0f, true},
                          {-20.0f, 0.0f, true},   {NAN, 0.0f, false},      {INFINITY, 0.0f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(scroll->SetPosition(c.asked), c.changed) << c.asked;
        EXPECT_FLOAT_EQ(scroll->Position(), c.found) << c.asked;
    }
    EXPECT_TRUE(scroll->ScrollBy(150.0f));
    // Row 2 starts 200 down; scrolled by 150 it stands 50 below the view's top.
    EXPECT_FLOAT_EQ(RowTopInView(2), 50.0f) << "the content moved up by the position";
}

TEST_F(ScrollRectTest, RevealScrollsTheLeastThatShowsTheRow) {
    EXPECT_FALSE(scroll->Reveal(*rows[3])) << "already in view";
    // Row 7 covers 700 to 800, so position 400 is the first that shows it whole.
    EXPECT_TRUE(scroll->Reveal(*rows[7]));
    EXPECT_FLOAT_EQ(RowTopInView(7), 300.0f) << "its bottom meets the view's bottom";
    // From position 400 row 1 lies above the view, so scrolling back stops at 100.
    EXPECT_TRUE(scroll->Reveal(*rows[1]));
    EXPECT_FLOAT_EQ(RowTopInView(1), 0.0f) << "its top meets the view's top";
    EXPECT_TRUE(scroll->Reveal(*rows[9]));
    EXPECT_FLOAT_EQ(scroll->Position(), 600.0f);
    scroll->revealMargin = 10.0f;
    // The view stands at 600 and row 4 starts at 400; with the margin of 10 the position becomes
    // 390.
    EXPECT_TRUE(scroll->Reveal(*rows[4]));
    EXPECT_FLOAT_EQ(RowTopInView(4), 10.0f) << "with its margin above it";
}

TEST_F(ScrollRectTest, ShrinkingContentPullsThePositionBackIntoRange) {
    scroll->SetPosition(600.0f);
    // The range shrinks to 500 - 400 = 100 and the old 600 is outside it; the frame below applies
    // the new limit.
    contentRect->SetSizeDelta({0.0f, 500.0f});
    test.Frames(1);
    EXPECT_FLOAT_EQ(scroll->Position(), 100.0f);
    // Now the content is shorter than the view; the maximum is 0 and not 200 - 400 = -200.
    contentRect->SetSizeDelta({0.0f, 200.0f});
    test.Frames(1);
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
    EXPECT_FALSE(scroll->ScrollBy(50.0f)) << "content shorter than the view does not scroll";
}

TEST_F(ScrollRectTest, WithoutContentNothingMoves) {
    // The rows still exist, but without a content link there is nothing to move, so the calls
    // return false.
    scroll->content = nullptr;
    EXPECT_FALSE(scroll->ScrollBy(100.0f));
    EXPECT_FALSE(scroll->Reveal(*rows[9]));
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
}

}  // namespace
