/*
 * Draws widgets through the front end and checks the pixels of the phone screen, then when
 * pictures are drawn, how they are captured, and that partial drawing matches full drawing.
 * Widgets are placed in canvas units, 1080 by 1920 with y running up, while the captured phone is
 * 540 by 960 pixels, so two units make one pixel. Tests change a widget and then either run frames
 * or read a pixel; reading takes a capture, which brings the picture up to date first. The derived
 * fixtures alter how the front end draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "runtime/frontend/PngFile.h"
#include "runtime/platform/Resources.h"
#include "runtime/platform/Screen.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/GUI.h"
#include "runtime/ui/Text.h"
#include "support/LogCapture.h"

namespace {

using testing_support::Near;
using testing_support::Rgb;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
// What the screen reads where nothing is drawn. It is compared exactly, while drawn colours go
// through Near, which allows for rounding.
const std::array<uint8_t, 4> kBlack{0, 0, 0, 255};

class FrontEndDraw : public testing_support::FrontEndFixture {};

TEST_F(FrontEndDraw, PlainImageFillsItsRectangleOnly) {
    // Covers x 440 to 640 and y 910 to 1010. The second point lies just inside a corner, and the
    // two black ones lie 20 units beyond the top and right edges.
    Widget("Red", {540, 960}, {200, 100}, nullptr, rt::Color::FromRgb(kRed));
    EXPECT_TRUE(Near(Pixel({540, 960}), Rgb(kRed)));
    EXPECT_TRUE(Near(Pixel({450, 1000}), Rgb(kRed)));
    EXPECT_EQ(Pixel({540, 1030}), kBlack);
    EXPECT_EQ(Pixel({660, 960}), kBlack);
}

TEST_F(FrontEndDraw, ShapesLeaveTheirCornersAndOutlinesTheirMiddle) {
    struct Case {
        rt::ImageShape shape;
        float radius, outline;
        glm::vec2 filled, empty;
    } cases[] = {
        {rt::ImageShape::Circle, 0, 0, {540, 960}, {545 - 95, 960 + 95}},
        {rt::ImageShape::Rounded, 60, 0, {540, 1040}, {545 - 98, 960 + 98}},
        {rt::ImageShape::Rectangle, 0, 20, {540 - 95, 960}, {540, 960}},
        {rt::ImageShape::Circle, 0, 20, {540 - 92, 960}, {540, 960}},
    };
    // For the rounded case the corner's arc is centred on (500, 1000) and the empty point (447,
    // 1058) is about 79 units from it, beyond the radius of 60. The outlined cases look 5 and 8
    // units in from the left edge, within the 20-unit line, and then at the bare centre.
    for (const Case& c : cases) {
        auto& object = Widget("Shape", {540, 960}, {200, 200}, nullptr, rt::Color::FromRgb(kRed));
        object.GetComponent<rt::Image>()->SetShape(c.shape, c.radius);
        object.GetComponent<rt::Image>()->SetOutlineWidth(c.outline);
        EXPECT_TRUE(Near(Pixel(c.filled), Rgb(kRed))) << static_cast<int>(c.shape);
        EXPECT_EQ(Pixel(c.empty), kBlack) << static_cast<int>(c.shape);
        rt::Destroy(object);
        // Lets a frame pass so that the next case does not draw over this one's widget.
        test.Frames(1);
    }
}

// The card of the test below as a phone screen draws it, from OnGUI.
class RoundedGuiBox : public rt::Component {
public:
    // GUI y runs down from the top; the card is centred on the screen.
    void OnGUI() override { rt::GUI::Box({240, 760, 600, 400}, rt::Color::FromRgb(kBlue), 80); }
};

TEST_F(FrontEndDraw, AnOpaqueRoundedRectangleIsWholeInsideItsCurves) {
    // Over white, any gap or double blend where its parts meet would show.
    Widget("Backdrop", {540, 960}, {1080, 1920}, nullptr, rt::Color{1, 1, 1, 1});
    // The same card drawn in two ways, by an Image and by GUI::Box. The box starts 760 down from
    // the top, which is canvas y 1920 - 760 = 1160, and is 400 high, so both cover x 240 to 840
    // and y 760 to 1160.
    const std::function<rt::GameObject&()> cards[] = {
        [&]() -> rt::GameObject& {
            auto& card = Widget("Card", {540, 960}, {600, 400}, nullptr, rt::Color::FromRgb(kBlue));
            card.GetComponent<rt::Image>()->SetShape(rt::ImageShape::Rounded, 80);
            return card;
        },
        [&]() -> rt::GameObject& {
            auto& card = rt::GameObject::Create("GuiCard");
            card.AddComponent<RoundedGuiBox>();
            // OnGUI runs as part of drawing a picture, so a new picture is asked for outright.
            test.World().RequestRedraw();
            return card;
        },
    };
    for (size_t c = 0; c < std::size(cards); ++c) {
        rt::GameObject& card = cards[c]();
        auto image = frontEnd->CapturePhone();
        ASSERT_TRUE(image);
        const rt::ScreenLayout& layout = frontEnd->Layout();
        const float left = 240, right = 840, bottom = 760, top = 1160, r = 80;
        for (float x = left + 1; x <= right - 1; x += 1) {
            for (float y = bottom + 1; y <= top - 1; y += 1) {
                // Leave out the corners' outside and the feathered rim of the curves.
                float cx = std::clamp(x, left + r, right - r);
                // Clamping gives the nearest point of the card shrunk by the radius; near a corner
                // that is the centre of its arc. For (245, 1150) it is (320, 1080), about 103
                // units away, so the point is skipped.
                float cy = std::clamp(y, bottom + r, top - r);
                // The distance is also measured from the straight sides, so a strip 4 units wide
                // is left out all the way round, not only at the curves.
                if (std::hypot(x - cx, y - cy) > r - 4)
                    continue;
                // CanvasToPixel counts from the window's corner and the capture from the phone's,
                // hence the subtraction.
                glm::vec2 p = layout.CanvasToPixel({x, y}) - layout.Phone().Min();
                auto at = image->At(static_cast<int>(p.x), static_cast<int>(p.y));
                ASSERT_TRUE(Near(at, Rgb(kBlue))) << "card " << c << " at " << x << "," << y;
            }
        }
        // This point is about 105 units from the arc's centre, well outside the radius of 80, so
        // the backdrop must show.
        EXPECT_TRUE(Near(Pixel({left + 6, top - 6}), Rgb(0xFFFFFF)))
            << "card " << c << ": the corner stays out";
        rt::Destroy(card);
        test.Frames(1);
    }
}

TEST_F(FrontEndDraw, AFilledCircleIsEvenInsideAndClearOutside) {
    // Over white, a gap or an overlap between its triangles would show, the
    // more so when it is translucent.
    Widget("Backdrop", {540, 960}, {1080, 1920}, nullptr, rt::Color{1, 1, 1, 1});
    // Half-transparent black over white gives 128. Where two triangles overlapped it would be
    // blended twice and come to about 64, and a gap would stay white.
    const struct {
        rt::Color color;
        std::array<uint8_t, 4> inside;
    } cases[] = {{rt::Color::FromRgb(kBlue), {0, 0, 255, 255}},
                 {rt::Color{0, 0, 0, 0.5f}, {128, 128, 128, 255}}};
    for (const auto& c : cases) {
        auto& circle = Widget("Circle", {540, 960}, {400, 400}, nullptr, c.color);
        circle.GetComponent<rt::Image>()->SetShape(rt::ImageShape::Circle);
        auto image = frontEnd->CapturePhone();
        ASSERT_TRUE(image);
        const rt::ScreenLayout& layout = frontEnd->Layout();
        const float r = 200;
        // Starts and ends 20 units beyond the rim so that the outside is checked as well; a step
        // of 2 units is one pixel.
        for (float x = 540 - r - 20; x <= 540 + r + 20; x += 2) {
            for (float y = 960 - r - 20; y <= 960 + r + 20; y += 2) {
                const float d = std::hypot(x - 540, y - 960);
                if (std::abs(d - r) < 6)
                    continue;  // the feathered rim
                glm::vec2 p = layout.CanvasToPixel({x, y}) - layout.Phone().Min();
                auto at = image->At(static_cast<int>(p.x), static_cast<int>(p.y));
                ASSERT_TRUE(Near(at, d < r ? c.inside : Rgb(0xFFFFFF), 2)) << x << "," << y;
            }
        }
        rt::Destroy(circle);
        test.Frames(1);
    }
}

TEST_F(FrontEndDraw, SpriteComesFromResourcesTintedAndAMissingOneDrawsItsColour) {
    rt::Resources::SetRoot(test.DataDir());
    rt::RgbaImage blue{2, 2, {}};
    for (int i = 0; i < 4; ++i)
        blue.pixels.insert(blue.pixels.end(), {0, 0, 255, 255});
    ASSERT_TRUE(rt::PngFile::Write((test.DataDir() / "blue.png").string(), blue));
    testing_support::LogCapture log;
    auto& sprite = Widget("Sprite", {300, 960}, {200, 200}, nullptr, rt::Color{1, 1, 1, 1});
    // Sprites are named without the extension: this finds blue.png under the resources root set
    // above.
    sprite.GetComponent<rt::Image>()->SetSprite("blue");
    auto& missing = Widget("Missing", {780, 960}, {200, 200}, nullptr, rt::Color::FromRgb(kRed));
    missing.GetComponent<rt::Image>()->SetSprite("nowhere");
    EXPECT_TRUE(Near(Pixel({300, 960}), Rgb(kBlue)));
    EXPECT_TRUE(Near(Pixel({780, 960}), Rgb(kRed)));
    // The tint multiplies the texels, so blue at 255 becomes 128. It also forces another picture,
    // in which the missing sprite is drawn again.
    sprite.GetComponent<rt::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(Near(Pixel({300, 960}), {0, 0, 128, 255}, 2));
    int complaints = 0;
    for (const auto& line : log.Errors())
        complaints += line.find("nowhere") != std::string::npos;
    // The missing sprite was drawn in more than one picture but may be reported only once.
    EXPECT_EQ(complaints, 1);
}

TEST_F(FrontEndDraw, LaterSiblingsAndChildrenDrawOnTopAndInactiveOnesNotAtAll) {
    auto& under = Widget("Under", {540, 960}, {400, 400}, nullptr, rt::Color::FromRgb(kRed));
    Widget("Child", {440, 960}, {100, 100}, &under, rt::Color::FromRgb(kBlue));
    Widget("Over", {640, 960}, {100, 100}, nullptr, rt::Color::FromRgb(0x00FF00));
    auto& hidden = Widget("Hidden", {540, 1100}, {100, 100}, nullptr, rt::Color::FromRgb(kBlue));
    Widget("HiddenChild", {540, 900}, {60, 60}, &hidden, rt::Color::FromRgb(kBlue));
    // The child stays active itself and must vanish with its parent. Both lie over the red square,
    // so if either were drawn its point would read blue.
    hidden.SetActive(false);

    EXPECT_TRUE(Near(Pixel({440, 960}), Rgb(kBlue)));
    EXPECT_TRUE(Near(Pixel({640, 960}), Rgb(0x00FF00)));
    EXPECT_TRUE(Near(Pixel({540, 1100}), Rgb(kRed)));
    EXPECT_TRUE(Near(Pixel({540, 900}), Rgb(kRed)));
}

TEST_F(FrontEndDraw, RotationTurnsCounterClockwiseAboutThePivotAndReachesChildren) {
    // A bar to the right of its pivot; a quarter turn points it up.
    auto& bar = Widget("Bar", {640, 960}, {200, 40}, nullptr, rt::Color::FromRgb(kRed));
    // With the pivot at the middle of the left edge and then placed on (540, 960), the bar runs
    // from x 540 to 740.
    bar.GetComponent<rt::RectTransform>()->SetPivot({0.0f, 0.5f});
    bar.GetComponent<rt::RectTransform>()->SetAnchoredPosition({540, 960});
    Widget("Tip", {720, 960}, {20, 20}, &bar, rt::Color::FromRgb(kBlue));
    ASSERT_TRUE(Near(Pixel({700, 960}), Rgb(kRed)));

    // The tip's centre is 180 units right of the pivot, so a quarter turn takes it to (540, 1140).
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(Pixel({700, 960}), kBlack);
    EXPECT_TRUE(Near(Pixel({540, 1100}), Rgb(kRed)));
    // A clockwise turn would have pointed the bar down to here.
    EXPECT_EQ(Pixel({540, 820}), kBlack);
    EXPECT_TRUE(Near(Pixel({540, 1140}), Rgb(kBlue)));
}

TEST_F(FrontEndDraw, ScaleGrowsAboutThePivot) {
    auto& box = Widget("Box", {540, 960}, {100, 100}, nullptr, rt::Color::FromRgb(kRed));
    ASSERT_EQ(Pixel({620, 960}), kBlack);
    // The box spans x 490 to 590 at first and 440 to 640 when doubled about its centre, so 620 is
    // now inside and 660 still outside.
    box.GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(Near(Pixel({620, 960}), Rgb(kRed)));
    EXPECT_EQ(Pixel({660, 960}), kBlack);
}

TEST_F(FrontEndDraw, CanvasGroupAlphaFadesTheWholeSubtree) {
    auto& panel = Widget("Panel", {540, 960}, {400, 400}, nullptr, rt::Color::FromRgb(0xFFFFFF));
    Widget("Child", {540, 960}, {100, 100}, &panel, rt::Color::FromRgb(kRed));
    // The alpha is applied to each graphic as it is drawn, not to the finished panel: the child
    // blends over a panel that is already half faded, so some of the panel shows through it.
    auto& group = panel.AddComponent<rt::CanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_TRUE(Near(Pixel({400, 960}), {128, 128, 128, 255}, 2));
    // Red at half over white at half over black.
    EXPECT_TRUE(Near(Pixel({540, 960}), {191, 64, 64, 255}, 3));
    // A disabled group no longer counts, and the child is back to its full colour.
    group.SetEnabled(false);
    EXPECT_TRUE(Near(Pixel({540, 960}), Rgb(kRed)));
}

TEST_F(FrontEndDraw, FadedShapesOfEveryKindBlendWithWhatIsBeneath) {
    // Each after an opaque fill, whose fast path must not leak its blending.
    for (glm::vec2 at : {glm::vec2{300, 960}, {540, 960}, {780, 960}})
        Widget("White", at, {240, 240}, nullptr, rt::Color::FromRgb(0xFFFFFF));
    // The turned square, the upright one and the circle each have a white ground of their own.
    // Black at half over white must give 128; drawn without blending it would give 0.
    auto& turned = Widget("Turned", {300, 960}, {200, 200}, nullptr, rt::Color{0, 0, 0, 0.5f});
    turned.GetTransform().SetLocalEulerAngles({0, 0, 30});
    Widget("Square", {540, 960}, {200, 200}, nullptr, rt::Color{0, 0, 0, 0.5f});
    auto& circle = Widget("Circle", {780, 960}, {200, 200}, nullptr, rt::Color{0, 0, 0, 0.5f});
    circle.GetComponent<rt::Image>()->SetShape(rt::ImageShape::Circle);
    for (float x : {300.0f, 540.0f, 780.0f})
        EXPECT_TRUE(Near(Pixel({x, 960}), {128, 128, 128, 255}, 2)) << x;
}

TEST_F(FrontEndDraw, ButtonLooksFollowItsState) {
    auto& object = Widget("Button", {540, 960}, {300, 120}, nullptr, rt::Color::FromRgb(0x808080));
    auto& button = object.AddComponent<rt::Button>();
    // In order: the normal, pressed and disabled tints, then how far a hovered button moves
    // towards white. On grey 128, pressed gives 128 * 0.5 = 64, disabled leaves blue alone at 128,
    // and hovered gives 128 + 127 * 0.25, about 160.
    button.SetStateTints({{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 1, 1}, 0.25f});
    EXPECT_TRUE(Near(Pixel({540, 960}), Rgb(0x808080)));
    button.SetInteractable(false);
    EXPECT_TRUE(Near(Pixel({540, 960}), {0, 0, 128, 255}, 2));
    button.SetInteractable(true);
    MouseButton({540, 960}, true);
    // The press has to go through a frame before the button shows it.
    test.Frames(1);
    EXPECT_TRUE(Near(Pixel({540, 960}), {64, 64, 64, 255}, 2));
    // Released under the pointer: hovered, lit towards white, even on a
    // dark control that a tint could only darken.
    MouseButton({540, 960}, false);
    test.Frames(1);
    EXPECT_TRUE(Near(Pixel({540, 960}), {160, 160, 160, 255}, 2));
}

// The lit pixels of a text drawn alone at a point, as a picture row signature.
class TextDraw : public FrontEndDraw {
protected:
    int LitPixels(const std::string& text) {
        auto& object = Widget("Text", {540, 960}, {600, 200}, nullptr, std::nullopt);
        auto& label = object.AddComponent<rt::Text>();
        label.SetFontSize(120);
        label.SetText(text);
        auto image = frontEnd->CapturePhone();
        rt::Destroy(object);
        test.Frames(1);
        int lit = 0;
        // Pixels are four bytes each, so this steps from red to red; the text is light on black,
        // and one channel is enough to tell ink.
        for (size_t i = 0; i < image->pixels.size(); i += 4)
            lit += image->pixels[i] > 128;
        return lit;
    }
};

// A character without a glyph would be drawn as the fallback question mark and light exactly as
// many pixels. The lower bounds rule out an empty picture in either case.
TEST_F(TextDraw, ChineseGlyphsComeFromTheCjkFontNotTheFallback) {
    int question = LitPixels("?");
    int chinese = LitPixels("中");
    EXPECT_GT(question, 50);
    EXPECT_GT(chinese, 50);
    EXPECT_NE(chinese, question);
}

TEST_F(TextDraw, WrappingBreaksALongLineIntoSeveral) {
    auto& object = Widget("Text", {540, 960}, {400, 600}, nullptr, std::nullopt);
    auto& label = object.AddComponent<rt::Text>();
    label.SetFontSize(60);
    label.SetAlignment(rt::TextAnchor::UpperLeft);
    label.SetText("one two three four five six seven eight nine");
    // Counts pixel rows that hold ink, not lines of text; the inner loop stops at the first bright
    // pixel of a row.
    auto rowsWithInk = [&] {
        auto image = frontEnd->CapturePhone();
        int rows = 0;
        for (int y = 0; y < image->height; ++y) {
            bool ink = false;
            for (int x = 0; x < image->width && !ink; ++x)
                ink = image->At(x, y)[0] > 128;
            rows += ink;
        }
        return rows;
    };
    label.SetWrap(false);
    int oneLine = rowsWithInk();
    label.SetWrap(true);
    // Unwrapped, the text runs past its 400-unit box as one line. More than twice its inked rows
    // means that at least three lines were drawn.
    EXPECT_GT(rowsWithInk(), 2 * oneLine);
}

TEST_F(FrontEndDraw, DrawsOnlyWhenSomethingVisibleChanged) {
    auto& object = Widget("Label", {540, 960}, {600, 100}, nullptr, std::nullopt);
    auto& label = object.AddComponent<rt::Text>();
    label.SetText("a");
    // Lets the pictures for the new label finish before the count is taken, so the 120 idle frames
    // start from a settled screen.
    test.Frames(5);
    int64_t settled = frontEnd->PicturesDrawn();
    test.Frames(120);
    EXPECT_EQ(frontEnd->PicturesDrawn(), settled);
    label.SetText("b");
    test.Frames(10);
    // The change must cost exactly one picture, however many frames follow it.
    EXPECT_EQ(frontEnd->PicturesDrawn(), settled + 1);
}

TEST_F(FrontEndDraw, TellsOfEveryPictureAndOnceOfTheFirstAfterThat) {
    std::vector<std::string> told;
    frontEnd->OnPicturePresented([&] { told.push_back("each"); });
    frontEnd->OnFirstPicturePresented([&] { told.push_back("first"); });
    auto& object = Widget("Label", {540, 960}, {600, 100}, nullptr, std::nullopt);
    auto& label = object.AddComponent<rt::Text>();
    label.SetText("a");
    test.Frames(5);
    label.SetText("b");
    test.Frames(5);
    ASSERT_EQ(frontEnd->PicturesDrawn(), 2);
    // For the first picture the each-picture callback runs before the first-picture one, which
    // does not run again for the second.
    EXPECT_EQ(told, (std::vector<std::string>{"each", "first", "each"}));
}

class FrontEndOnCapture : public testing_support::FrontEndFixture {
protected:
    FrontEndOnCapture() : FrontEndFixture(false, rt::FrontEnd::Drawing::OnCapture) {}
};

TEST_F(FrontEndOnCapture, DrawsOnlyForAPictureAndThenShowsWhatChangedSince) {
    auto& square = Widget("Square", {540, 960}, {400, 400}, nullptr, rt::Color::FromRgb(kRed));
    test.Frames(30);
    // Thirty frames pass without drawing; the capture behind Pixel then draws the one picture
    // needed.
    EXPECT_EQ(frontEnd->PicturesDrawn(), 0);
    EXPECT_TRUE(Near(Pixel({540, 960}), Rgb(kRed)));
    EXPECT_EQ(frontEnd->PicturesDrawn(), 1);
    square.GetComponent<rt::Image>()->SetColor(rt::Color::FromRgb(kBlue));
    test.Frames(30);
    EXPECT_EQ(frontEnd->PicturesDrawn(), 1);
    EXPECT_TRUE(Near(Pixel({540, 960}), Rgb(kBlue)));
    EXPECT_TRUE(Near(Pixel({540, 960}), Rgb(kBlue)));
    EXPECT_EQ(frontEnd->PicturesDrawn(), 2) << "nothing changed between the last two";
    // The screen's capture hook draws too.
    square.GetComponent<rt::Image>()->SetColor(rt::Color::FromRgb(kRed));
    test.Frames(1);
    ASSERT_TRUE(rt::Screen::CaptureScreenshot("shot.png"));
    auto shot = rt::PngFile::Read((test.DataDir() / "shot.png").string());
    ASSERT_TRUE(shot);
    // The middle of the 540 by 960 picture, which is the centre of the square at canvas (540,
    // 960).
    EXPECT_TRUE(Near(shot->At(270, 480), Rgb(kRed)));
}

class GuiProbe : public rt::Component {
public:
    int passes = 0;
    void OnGUI() override {
        // Counting the calls shows how often OnGUI runs, which the pixels alone could not tell.
        ++passes;
        rt::GUI::Box({100, 100, 200, 200}, rt::Color::FromRgb(kBlue));
    }
};

TEST_F(FrontEndDraw, OnGuiRunsForLiveComponentsInDrawingFramesAndDrawsOnTop) {
    Widget("Under", {200, 1720}, {300, 300}, nullptr, rt::Color::FromRgb(kRed));
    auto& holder = rt::GameObject::Create("Gui");
    auto& probe = holder.AddComponent<GuiProbe>();
    auto& off = holder.AddComponent<GuiProbe>();
    off.SetEnabled(false);
    test.Frames(3);
    // GUI y runs down from the top: (200, 200) is canvas (200, 1720).
    EXPECT_TRUE(Near(Pixel({200, 1720}), Rgb(kBlue)));
    EXPECT_EQ(off.passes, 0);
    // Taken once the screen has settled. Sixty idle frames must add no pass, and one requested
    // picture adds exactly one.
    int passes = probe.passes;
    test.Frames(60);
    EXPECT_EQ(probe.passes, passes);
    test.World().RequestRedraw();
    test.Frames(1);
    EXPECT_EQ(probe.passes, passes + 1);
}

TEST_F(FrontEndDraw, ScreenshotIsThePhoneScreenAsPng) {
    Widget("Red", {540, 960}, {1080, 1920}, nullptr, rt::Color::FromRgb(kRed));
    auto path = (test.DataDir() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(frontEnd->SaveScreenshot(path, &error)) << error;
    auto image = rt::PngFile::Read(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    // The red widget covers the whole canvas, so the opposite corners of the file show that
    // nothing is cut off or shifted.
    EXPECT_TRUE(Near(image->At(0, 0), Rgb(kRed)));
    EXPECT_TRUE(Near(image->At(539, 959), Rgb(kRed)));
}

class ShotFromGui : public rt::Component {
public:
    bool taken = false;
    // Runs while a picture is being drawn, so the capture is asked for from inside the drawing
    // that would otherwise serve it.
    void OnGUI() override { taken = rt::Screen::CaptureScreenshot("gui.png"); }
};

TEST_F(FrontEndDraw, ScreenCapturesThroughTheFrontEndEvenFromOnGui) {
    Widget("Red", {540, 960}, {1080, 1920}, nullptr, rt::Color::FromRgb(kRed));
    test.Frames(1);
    EXPECT_EQ(rt::Screen::Width(), 540);
    EXPECT_EQ(rt::Screen::Height(), 960);
    ASSERT_TRUE(rt::Screen::CaptureScreenshot("shot.png"));
    auto image = rt::PngFile::Read((test.DataDir() / "shot.png").string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_TRUE(Near(image->At(10, 10), Rgb(kRed)));
    // Inside a picture the last whole picture is taken, not a new one begun.
    auto& shot = rt::GameObject::Create("Shot").AddComponent<ShotFromGui>();
    test.Frames(1);
    EXPECT_TRUE(shot.taken);
    // Destroying the front end must take its capture hook out of the static Screen, which would
    // otherwise go on calling a dead object.
    frontEnd.reset();
    EXPECT_FALSE(rt::Screen::CanCapture());
}

TEST_F(FrontEndDraw, ScreenshotIntoAMissingFolderFailsAndSaysWhy) {
    auto path = (test.DataDir() / "missing" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(frontEnd->SaveScreenshot(path, &error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A failed save must leave neither the picture nor a partial file beside it.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(FrontEndDraw, RequestedCaptureIsWrittenAtTheEndOfTheFrame) {
    auto& red = Widget("Red", {540, 960}, {1080, 1920}, nullptr, rt::Color::FromRgb(kRed));
    auto path = (test.DataDir() / "frame.png").string();
    // Only notes the path: nothing is written until the next frame has drawn, so changes made in
    // between are in the picture.
    frontEnd->RequestCapture(path);
    // Changed before the frame draws: the capture shows the change.
    red.GetComponent<rt::Image>()->SetColor(rt::Color::FromRgb(kBlue));
    EXPECT_FALSE(std::filesystem::exists(path));
    test.Frames(1);
    auto image = rt::PngFile::Read(path);
    ASSERT_TRUE(image);
    EXPECT_TRUE(Near(image->At(270, 480), Rgb(kBlue)));
}

TEST_F(FrontEndDraw, AShakeMovesThePhoneScreenAndItsInputSideways) {
    test.Frames(1);
    const float restX = frontEnd->Layout().Phone().x;
    rt::Screen::SetShakeOffset(14.0f);
    // Asks for a picture so that the new offset is taken up by the layout in the next frame.
    test.World().RequestRedraw();
    test.Frames(1);
    // 14 canvas units at half size.
    EXPECT_FLOAT_EQ(frontEnd->Layout().Phone().x, restX + 7.0f);
    // Canvas positions must move with the picture, or input would land beside the controls shown.
    EXPECT_FLOAT_EQ(frontEnd->CanvasToWindow({0.0f, 0.0f}).x, restX + 7.0f);
    rt::Screen::SetShakeOffset(-14.0f);
    test.World().RequestRedraw();
    test.Frames(1);
    auto image = frontEnd->CapturePhone();
    ASSERT_TRUE(image);
    // Moved 7 pixels to the left, the phone loses 7 of its 540 columns at the window's edge, and
    // the capture holds the rest.
    EXPECT_EQ(image->width, 533);
    rt::Screen::SetShakeOffset(0.0f);
    test.World().RequestRedraw();
    test.Frames(1);
    EXPECT_FLOAT_EQ(frontEnd->Layout().Phone().x, restX);
}

TEST_F(FrontEndDraw, RunOnTheVirtualClockStopsAfterItsTime) {
    test.Frames(1);
    double start = test.World().RunningTime();
    frontEnd->Run(2.0);
    // Run advances whole frames of 1/60 s, so it may miss the two seconds by about a frame; the
    // margin is one and a half.
    EXPECT_NEAR(test.World().RunningTime() - start, 2.0, 1.5 / 60.0);
}

}  // namespace

namespace {

class FrontEndPartialDraw : public testing_support::FrontEndFixture {
protected:
    FrontEndPartialDraw() : FrontEndFixture(true) {}
};

// Drawing only what changed, over the last picture and over the kept copy
// of its still part, gives the pixels of drawing it all.
TEST_F(FrontEndPartialDraw, APictureDrawnInPartsIsTheOneDrawnWhole) {
    rt::Resources::SetRoot(test.DataDir());
    rt::RgbaImage pattern{7, 5, {}};
    // The alpha runs from 90 to 226, so every texel lets through some of what is beneath. A part
    // drawn twice or in the wrong order then changes the pixels.
    for (int i = 0; i < 35; ++i)
        pattern.pixels.insert(pattern.pixels.end(),
                              {static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i * 7),
                               static_cast<uint8_t>(i * 91), static_cast<uint8_t>(90 + i * 4)});
    ASSERT_TRUE(rt::PngFile::Write((test.DataDir() / "pattern.png").string(), pattern));
    // A thin ring in a clear square: turned, it is drawn as its visible cells.
    rt::RgbaImage ring{96, 96, {}};
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            int d2 = (x - 48) * (x - 48) + (y - 48) * (y - 48);
            // Keeps a band between radius 36 and 44 and cuts it off at x 70. The opening makes
            // each turn of the ring look different.
            bool on = d2 > 36 * 36 && d2 < 44 * 44 && x < 70;
            ring.pixels.insert(ring.pixels.end(),
                               {static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), 200,
                                static_cast<uint8_t>(on ? 60 + (x + y) : 0)});
        }
    ASSERT_TRUE(rt::PngFile::Write((test.DataDir() / "ring.png").string(), ring));
    Widget("Ground", {540, 960}, {1080, 1920}, nullptr, rt::Color::FromRgb(0x14213D));
    Widget("Glow", {540, 900}, {900, 700}, nullptr, rt::Color{1, 1, 1, 0.8f})
        .GetComponent<rt::Image>()
        ->SetSprite("pattern");
    auto& title = Widget("Title", {540, 1500}, {900, 120}, nullptr, std::nullopt);
    title.AddComponent<rt::Text>().SetText("Connecting");
    auto& spinner = Widget("Spinner", {500, 950}, {300, 300}, nullptr, rt::Color{1, 1, 1, 0.7f});
    spinner.GetComponent<rt::Image>()->SetSprite("pattern");
    auto& arc = Widget("Arc", {560, 900}, {420, 420}, nullptr, rt::Color{1, 0.8f, 0.3f, 1});
    arc.GetComponent<rt::Image>()->SetSprite("ring");
    // A one-pixel outline: drawn from the font texture's baked lines, scaled.
    auto& frame = Widget("Frame", {540, 400}, {900, 60}, nullptr, rt::Color{1, 1, 1, 0.9f});
    frame.GetComponent<rt::Image>()->SetOutlineWidth(2);
    // A ring that grows and fades, over the turned ones.
    auto& pulse = Widget("Pulse", {540, 930}, {360, 360}, nullptr, rt::Color{0.3f, 0.5f, 1, 0.8f});
    pulse.GetComponent<rt::Image>()->SetShape(rt::ImageShape::Circle, 0);
    pulse.GetComponent<rt::Image>()->SetOutlineWidth(6);
    // Clear of everything else, a ring that only fades: the same pixels in a new colour.
    auto& halo = Widget("Halo", {150, 1700}, {160, 160}, nullptr, rt::Color{1, 1, 1, 0.9f});
    halo.GetComponent<rt::Image>()->SetShape(rt::ImageShape::Circle, 0);
    halo.GetComponent<rt::Image>()->SetOutlineWidth(8);
    auto& dot = Widget("Dot", {200, 400}, {80, 80}, nullptr, rt::Color::FromRgb(kRed));
    dot.GetComponent<rt::Image>()->SetShape(rt::ImageShape::Circle, 0);
    // Drawn last, far from the rest, and changed only once the copy stands.
    auto& badge = Widget("Badge", {960, 1840}, {160, 80}, nullptr, rt::Color{1, 1, 1, 0.6f});
    badge.GetComponent<rt::Image>()->SetSprite("pattern");
    // Gives the front end finished pictures to build on before anything moves.
    test.Frames(3);

    for (int step = 0; step < 6; ++step) {
        for (int frame = 0; frame < 4; ++frame) {
            // Counts on across the steps, from 0 to 23, so the motion never jumps back. At the end
            // the spinner has grown to 1.69 times its size, and the fading rings are still faintly
            // visible.
            float t = static_cast<float>(step * 4 + frame);
            spinner.GetTransform().SetLocalRotation(
                rt::Transform::EulerToRotation({0, 0, 17.0f * t}));
            spinner.GetTransform().SetLocalScale({1.0f + 0.03f * t, 1.0f + 0.03f * t, 1});
            arc.GetTransform().SetLocalRotation(rt::Transform::EulerToRotation({0, 0, -23.0f * t}));
            halo.GetComponent<rt::Image>()->SetColor(rt::Color{1, 1, 1, 0.9f - 0.03f * t});
            // Changes once a step: for the four frames within a step the pulse keeps its size and
            // only fades.
            const float grown = 1.0f + 0.05f * static_cast<float>(step);
            pulse.GetTransform().SetLocalScale({grown, grown, 1});
            pulse.GetComponent<rt::Image>()->SetColor(rt::Color{0.3f, 0.5f, 1, 0.8f - 0.03f * t});
            // Moves 18.5 pixels a frame, so the place it left must be repainted each time. At the
            // last frame its centre is at 1051 and its right side runs off the screen.
            dot.GetComponent<rt::RectTransform>()->SetAnchoredPosition({200 + 37 * t, 400});
            // The title changes in the first frame of a step and then rests, so the part that
            // counts as still is disturbed only now and then.
            if (frame == 0)
                title.GetComponent<rt::Text>()->SetText("Connecting" + std::string(step % 4, '.'));
            // Falls in the last frame of steps 3 to 5, right before the capture, so the comparison
            // sees the change at its freshest.
            if (step >= 3 && frame == 3)
                badge.GetComponent<rt::Image>()->SetColor(
                    rt::Color{1, 0.5f, 0.2f, 0.3f + 0.1f * step});
            test.Frames(1);
        }
        auto parts = frontEnd->CapturePhone();
        SDL_Event reset{};
        // SDL sends this event when the contents of render targets are lost. The front end must
        // then give up its kept pictures, so the second capture of the same scene is drawn whole.
        reset.type = SDL_RENDER_TARGETS_RESET;
        frontEnd->HandleEvent(reset);
        auto whole = frontEnd->CapturePhone();
        ASSERT_TRUE(parts && whole);
        ASSERT_EQ(parts->pixels.size(), whole->pixels.size());
        // Compared byte for byte, with no tolerance. EXPECT lets the later steps run even after a
        // mismatch.
        EXPECT_TRUE(parts->pixels == whole->pixels) << "step " << step;
    }
}

}  // namespace
