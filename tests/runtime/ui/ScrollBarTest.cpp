/*
 * Checks a scroll bar that mirrors a scroll view: the thumb's length and place follow the view,
 * and dragging the thumb moves the view. The fixture wires view, content, track and thumb together
 * and runs a frame. Tests then change the position or the content height and run another frame
 * before reading the thumb, since that is when the bar catches up.
 */
#include "runtime/ui/ScrollBar.h"

#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

// A view 400 high over content 1000 high, and a track 200 long beside it.
class ScrollBarTest : public testing::Test {
protected:
    ScrollBarTest() {
        auto& view = rt::GameObject::Create("View");
        auto& viewRect = view.AddComponent<rt::RectTransform>();
        viewRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        viewRect.SetPivot({0.0f, 0.0f});
        viewRect.SetSizeDelta({300.0f, 400.0f});
        scroll = &view.AddComponent<rt::ScrollRect>();
        auto& content = rt::GameObject::Create("Content", &view);
        content_ = &content.AddComponent<rt::RectTransform>();
        // Anchored along the view's whole top edge, so a width delta of 0 means full width and the
        // height delta is the height itself.
        content_->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content_->SetPivot({0.5f, 1.0f});
        content_->SetSizeDelta({0.0f, 1000.0f});
        scroll->content = *content_;

        auto& track = rt::GameObject::Create("Track");
        auto& trackRect = track.AddComponent<rt::RectTransform>();
        trackRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        trackRect.SetPivot({0.0f, 0.0f});
        trackRect.SetSizeDelta({20.0f, 200.0f});
        auto& thumb = rt::GameObject::Create("Thumb", &track);
        thumbRect = &thumb.AddComponent<rt::RectTransform>();
        // The thumb hangs from the top of the track, so moving down makes its anchored y negative.
        thumbRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        thumbRect->SetPivot({0.5f, 1.0f});
        thumbRect->SetSizeDelta({10.0f, 10.0f});
        bar = &track.AddComponent<rt::ScrollBar>();
        bar->scroll = *scroll;
        bar->thumb = *thumbRect;
        // A floor for the thumb's length, well below the 80 that the standard content gives.
        bar->minThumb = 30.0f;
        test.Frames(1);
    }

    testing_support::TestWorld test;
    rt::ScrollRect* scroll = nullptr;
    rt::RectTransform* content_ = nullptr;
    rt::RectTransform* thumbRect = nullptr;
    rt::ScrollBar* bar = nullptr;
};

TEST_F(ScrollBarTest, TheThumbShowsThePartInViewAndWhereItStands) {
    // 400 of 1000 in view: the thumb is 2/5 of the track.
    struct Case {
        float position, length, offset;
    } cases[] = {{0.0f, 80.0f, 0.0f}, {300.0f, 80.0f, 60.0f}, {600.0f, 80.0f, 120.0f}};
    // 400 / 1000 * 200 = 80 long. At position 300 of at most 600 the thumb is half way through its
    // room of 120, at 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        scroll->SetPosition(c.position);
        test.Frames(1);
        EXPECT_FLOAT_EQ(thumbRect->SizeDelta().y, c.length);
        EXPECT_FLOAT_EQ(-thumbRect->AnchoredPosition().y, c.offset);
        EXPECT_TRUE(thumbRect->GameObject().ActiveSelf());
    }
}

TEST_F(ScrollBarTest, AThumbDraggedByItsRoomScrollsTheWholeWayAndStopsAtTheEnds) {
    // The thumb's room is 200 - 80 = 120, the view's 600.
    EXPECT_TRUE(bar->DragBy(60.0f));
    // 60 / 120 of the room is half of 600.
    EXPECT_FLOAT_EQ(scroll->Position(), 300.0f);
    // Far more than the 60 that remain: the view stops at 600, and the call still returns true
    // because it moved.
    EXPECT_TRUE(bar->DragBy(500.0f));
    EXPECT_FLOAT_EQ(scroll->Position(), 600.0f);
    // Already at the end, so nothing moves and the result is false.
    EXPECT_FALSE(bar->DragBy(10.0f));
    EXPECT_TRUE(bar->DragBy(-1000.0f));
    EXPECT_FLOAT_EQ(scroll->Position(), 0.0f);
}

TEST_F(ScrollBarTest, AShortListHidesTheThumbAndALongOneKeepsItGraspable) {
    // 300 fits within the view's 400: there is nothing to scroll, so the thumb is hidden and a
    // drag has no effect.
    content_->SetSizeDelta({0.0f, 300.0f});
    test.Frames(1);
    EXPECT_FALSE(thumbRect->GameObject().ActiveSelf());
    EXPECT_FALSE(bar->DragBy(10.0f));
    content_->SetSizeDelta({0.0f, 100000.0f});
    test.Frames(1);
    EXPECT_TRUE(thumbRect->GameObject().ActiveSelf());
    // In proportion it would be 400 / 100000 * 200 = 0.8 long, so the minimum applies.
    EXPECT_FLOAT_EQ(thumbRect->SizeDelta().y, 30.0f);
}

}  // namespace
