/*
 * Checks how a window is shared between the 1080 by 1920 phone picture and an optional panel on
 * its right, and how canvas and GUI coordinates turn into window pixels. Each test calls Fit with
 * a window size and a panel width and reads the rectangles it returns.
 */
#include "runtime/frontend/ScreenLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenLayout, FitsThePortraitCanvasBesideThePanelKeepingItsAspect) {
    struct Case {
        glm::ivec2 size;
        int panel;
        float x, y, width, height;
    } cases[] = {
        {{540, 960}, 0, 0, 0, 540, 960},         // exact half size
        {{860, 960}, 320, 0, 0, 540, 960},       // with the panel
        {{1000, 960}, 0, 230, 0, 540, 960},      // too wide: centred
        {{540, 1200}, 0, 0, 120, 540, 960},      // too tall: centred
        {{400, 960}, 320, 0, 302, 200, 355.5f},  // the panel gets at most half
    };
    // In the last case half of 400 leaves the phone 200 wide; 200 * 1920 / 1080 is about 355.5
    // high, and half of the remaining height puts it at y 302.
    for (const Case& c : cases) {
        auto layout = rt::ScreenLayout::Fit(c.size, c.panel);
        EXPECT_NEAR(layout.Phone().x, c.x, 0.5f) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(layout.Phone().y, c.y, 0.5f) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(layout.Phone().width, c.width, 0.5f) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(layout.Phone().height, c.height, 0.5f) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(layout.Phone().width / layout.Phone().height, 1080.0f / 1920.0f, 1e-3f);
    }
}

TEST(ScreenLayout, APanelStaysBesideThePhoneInAWideWindow) {
    auto layout = rt::ScreenLayout::Fit({1260, 960}, 320);
    // Phone and panel take 540 + 320 = 860 of 1260, and the 400 left over is split evenly, so the
    // pair runs from 200 to 1060.
    EXPECT_FLOAT_EQ(layout.Phone().x, 200.0f);
    EXPECT_FLOAT_EQ(layout.Panel().x, layout.Phone().x + layout.Phone().width);
    EXPECT_FLOAT_EQ(layout.Panel().x + layout.Panel().width, 1060.0f);
}

TEST(ScreenLayout, CanvasRunsUpAndGuiRunsDown) {
    auto layout = rt::ScreenLayout::Fit({860, 960}, 320);
    // The phone is at half scale with its corner at 0, 0. Canvas y is flipped, so 1920 becomes
    // pixel 0, while a GUI y of 200 is only halved to 100.
    glm::vec2 top = layout.CanvasToPixel(glm::vec2(0.0f, 1920.0f));
    glm::vec2 bottom = layout.CanvasToPixel(glm::vec2(1080.0f, 0.0f));
    EXPECT_EQ(top, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(bottom, glm::vec2(540.0f, 960.0f));
    rt::PixelRect gui = layout.GuiToPixel({100.0f, 200.0f, 300.0f, 400.0f});
    EXPECT_FLOAT_EQ(gui.x, 50.0f);
    EXPECT_FLOAT_EQ(gui.y, 100.0f);
    EXPECT_FLOAT_EQ(gui.height, 200.0f);
}

}  // namespace
