/*
 * Feeds made-up SDL events to a headless front end and checks what reaches buttons, text fields,
 * immediate-mode GUI, dialogs and the app's pause state. Points are mostly given on the 1080 x
 * 1920 canvas with y up; the fixture turns them into window pixels, passes the event to
 * HandleEvent and usually steps frames so that the effect can show. Button presses gather by name
 * in one list, so one comparison checks who was pressed, how often and in what order. The last
 * tests widen the window with the device panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FrontEndFixture.h"
#include "runtime/frontend/WidgetPainter.h"
#include "runtime/platform/ConsoleFeed.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/PauseSwitch.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/GUI.h"
#include "runtime/ui/Input.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "support/LifecycleProbe.h"

namespace {

using testing_support::Near;

class FrontEndInput : public testing_support::FrontEndFixture {
protected:
    // A button whose presses are counted under its name.
    rt::Button& MakeButton(const std::string& name, glm::vec2 center, glm::vec2 size = {300, 150}) {
        auto& object = Widget(name, center, size);
        auto& button = object.AddComponent<rt::Button>();
        // The name is captured by value because the handler runs long after this call's reference
        // parameter is gone.
        button.onClick += [this, name] { presses.push_back(name); };
        test.Frames(1);
        return button;
    }
    std::vector<std::string> presses;
};

// Steps no frame, so the tests built on it require the app to hear of the change within
// HandleEvent itself.
void WindowEvent(rt::FrontEnd& frontEnd, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    frontEnd.HandleEvent(event);
}

// Losing focus alone does not pause: the expected list has pause=1 only after focus=0, from the
// minimise event.
TEST_F(FrontEndInput, WindowFocusAndMinimisingReachTheApp) {
    auto& probe = rt::GameObject::Create("probe").AddComponent<testing_support::LifecycleProbe>();
    WindowEvent(*frontEnd, SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(*frontEnd, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(rt::DevicePanel::Instance().Value("app"), "paused");
    WindowEvent(*frontEnd, SDL_WINDOWEVENT_RESTORED);
    WindowEvent(*frontEnd, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"focus=0", "pause=1", "pause=0", "focus=1"}));
    EXPECT_EQ(rt::DevicePanel::Instance().Value("app"), "running");
}

// The single pause=1 comes from the panel's Set. With no minimise before it, the restore must add
// nothing.
TEST_F(FrontEndInput, RestoringDoesNotResumeAnAppPausedFromThePanel) {
    auto& probe = rt::GameObject::Create("probe").AddComponent<testing_support::LifecycleProbe>();
    rt::DevicePanel::Instance().Set("app", "paused");
    WindowEvent(*frontEnd, SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"pause=1"}));
    EXPECT_EQ(rt::DevicePanel::Instance().Value("app"), "paused");
}

TEST_F(FrontEndInput, ClickPressesTheButtonOnceOnRelease) {
    MakeButton("A", {540, 960});
    MouseButton({540, 960}, true);
    // A frame between down and up shows that holding the button is not yet a press.
    test.Frames(1);
    EXPECT_TRUE(presses.empty());
    MouseButton({540, 960}, false);
    test.Frames(1);
    EXPECT_EQ(presses, (std::vector<std::string>{"A"}));
}

TEST_F(FrontEndInput, ReleasingAwayFromTheButtonCancelsThePress) {
    MakeButton("A", {540, 960});
    // The button covers y 885 to 1035, so a release at 400 is well outside it.
    Click({540, 960}, {540, 400});
    EXPECT_TRUE(presses.empty());
}

TEST_F(FrontEndInput, PressOnALabelGoesToTheButtonBeneathIt) {
    auto& button = MakeButton("A", {540, 960});
    auto& label = Widget("Label", {540, 960}, {200, 80}, &button.GameObject(), std::nullopt);
    label.AddComponent<rt::Text>().SetText("Go");
    // Unlike the label, the icon has an Image. At x 650 it still lies inside the button, whose
    // right edge is 690, and both clicks must climb to the parent.
    Widget("Icon", {650, 960}, {40, 40}, &button.GameObject());
    test.Frames(1);
    Click({540, 960});
    Click({650, 960});
    EXPECT_EQ(presses, (std::vector<std::string>{"A", "A"}));
}

// The buttons overlap from x 450 to 690. The click at 600 lies in both and goes to the one created
// later; 420 lies only in the first.
TEST_F(FrontEndInput, OnlyTheTopmostButtonUnderThePointerIsPressed) {
    MakeButton("Under", {540, 960});
    MakeButton("Over", {600, 960});
    Click({600, 960});
    Click({420, 960});
    EXPECT_EQ(presses, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(FrontEndInput, APanelInFrontTakesThePressAwayFromButtonsBehindIt) {
    MakeButton("Behind", {540, 960});
    // The panel has an Image but no button, so it must swallow the click without having any use
    // for it.
    auto& panel = Widget("Panel", {540, 960}, {1080, 1920});
    test.Frames(1);
    Click({540, 960});
    EXPECT_TRUE(presses.empty());
    panel.SetActive(false);
    test.Frames(1);
    Click({540, 960});
    EXPECT_EQ(presses, (std::vector<std::string>{"Behind"}));
}

TEST_F(FrontEndInput, InteractableFlagAndActiveFlagGateThePress) {
    auto& button = MakeButton("A", {540, 960});
    button.SetInteractable(false);
    Click({540, 960});
    // Made interactable again first, so that only the inactive object can stop the second click.
    button.SetInteractable(true);
    button.GameObject().SetActive(false);
    test.Frames(1);
    Click({540, 960});
    EXPECT_TRUE(presses.empty());
}

// Unturned, the bar covers x 540 to 740 and y 940 to 980. A quarter turn about its left end makes
// that x 520 to 560 and y 960 to 1160, so (700, 960) now misses and (540, 1100) hits.
TEST_F(FrontEndInput, ATurnedButtonIsHitWhereItIsDrawn) {
    auto& button = MakeButton("Bar", {640, 960}, {200, 40});
    auto& rect = *button.GameObject().GetComponent<rt::RectTransform>();
    rect.SetPivot({0.0f, 0.5f});
    rect.SetAnchoredPosition({540, 960});
    button.GameObject().GetTransform().SetLocalEulerAngles({0, 0, 90});
    test.Frames(1);
    Click({700, 960});
    EXPECT_TRUE(presses.empty());
    Click({540, 1100});
    EXPECT_EQ(presses, (std::vector<std::string>{"Bar"}));
}

TEST_F(FrontEndInput, TouchPressesLikeTheMouse) {
    MakeButton("A", {540, 960});
    auto finger = [&](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        // SDL gives finger positions as fractions of the window, so 0.5, 0.5 is canvas (540, 960)
        // while the phone fills the window.
        event.tfinger.x = 0.5f;
        event.tfinger.y = 0.5f;
        frontEnd->HandleEvent(event);
        test.Frames(1);
    };
    finger(SDL_FINGERDOWN);
    finger(SDL_FINGERUP);
    EXPECT_EQ(presses, (std::vector<std::string>{"A"}));
}

TEST_F(FrontEndInput, TabMovesFocusInDrawingOrderAndEnterOrSpacePresses) {
    MakeButton("First", {540, 1400});
    auto& skipped = MakeButton("Disabled", {540, 1200});
    skipped.SetInteractable(false);
    MakeButton("Second", {540, 1000});
    MakeButton("Third", {540, 800});

    // Focus goes to First, then past Disabled to Second, on to Third and round to First; the
    // shifted Tab steps back to Third.
    Key(SDLK_TAB);
    Key(SDLK_RETURN);
    Key(SDLK_TAB);
    Key(SDLK_SPACE);
    Key(SDLK_TAB);
    Key(SDLK_TAB);  // wraps around
    Key(SDLK_RETURN);
    Key(SDLK_TAB, KMOD_LSHIFT);  // and back
    Key(SDLK_KP_ENTER);
    EXPECT_EQ(presses, (std::vector<std::string>{"First", "Second", "First", "Third"}));
}

TEST_F(FrontEndInput, FocusRingIsDrawnAroundTheFocusedButton) {
    MakeButton("A", {540, 960}, {300, 150});
    // Just outside the button's left edge.
    glm::vec2 ring{540 - 150 - 8, 960};
    auto before = Pixel(ring);
    Key(SDLK_TAB);
    auto after = Pixel(ring);
    // The wide tolerance of 20 means a faint change in colour does not pass for a ring.
    EXPECT_FALSE(Near(before, after, 20));
    EXPECT_GT(after[2], 200);
}

TEST_F(FrontEndInput, ARoundButtonGetsARoundFocusRing) {
    auto& button = MakeButton("Round", {540, 960}, {300, 300});
    button.GameObject().GetComponent<rt::Image>()->SetShape(rt::ImageShape::Circle);
    test.Frames(1);
    glm::vec2 left{540 - 150 - 11, 960};     // just outside the circle
    glm::vec2 corner{540 - 156, 960 - 156};  // where a square ring would be
    // Both points are sampled before Tab, since the test compares each with its own earlier
    // colour. The corner is about 221 units from the centre, far beyond the circle's radius of
    // 150.
    auto leftBefore = Pixel(left), cornerBefore = Pixel(corner);
    Key(SDLK_TAB);
    EXPECT_GT(Pixel(left)[2], 200);
    EXPECT_FALSE(Near(leftBefore, Pixel(left), 20));
    EXPECT_TRUE(Near(cornerBefore, Pixel(corner), 2));
}

TEST_F(FrontEndInput, EscapeSendsBack) {
    int backs = 0;
    rt::Input::Back() += [&] { ++backs; };
    Key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(FrontEndInput, AnOpenDialogTakesPressesAndKeysFromWhatIsBehindIt) {
    MakeButton("Behind", {540, 1700});
    // Nothing drawn over the button behind: the dialog alone holds the input.
    auto& dialog = Widget("Dialog", {540, 960}, {1080, 1920}, nullptr, std::nullopt)
                       .AddComponent<rt::Dialog>();
    auto& card = Widget("Card", {540, 600}, {300, 150}, &dialog.GameObject());
    card.AddComponent<rt::Button>().onClick += [this] { presses.push_back("Card"); };
    test.Frames(1);
    // Lands on the button behind and far from the card, which spans y 525 to 675, so nothing may
    // be pressed.
    Click({540, 1700});
    Key(SDLK_TAB);
    // The second Tab must come back to the card, the only button in the dialog, rather than move
    // on to the one behind.
    Key(SDLK_TAB);
    Key(SDLK_RETURN);
    EXPECT_EQ(presses, (std::vector<std::string>{"Card"}));
    dialog.GameObject().SetActive(false);
    test.Frames(1);
    Click({540, 1700});
    Key(SDLK_DOWN);
    Key(SDLK_SPACE);
    EXPECT_EQ(presses, (std::vector<std::string>{"Card", "Behind", "Behind"}));
}

class FrontEndTyping : public FrontEndInput {
protected:
    // Builds the field before each test body but leaves it unclicked, so a test must click it
    // before typing counts.
    FrontEndTyping() {
        auto& object = Widget("Field", {540, 960}, {600, 120});
        field = &object.AddComponent<rt::InputField>();
        field->onEndEdit += [this](const std::string& text) { ended.push_back(text); };
        test.Frames(1);
    }
    rt::InputField* field;
    // One entry for each onEndEdit, holding the text as it stood then.
    std::vector<std::string> ended;
};

TEST_F(FrontEndTyping, TypedTextGoesToTheClickedFieldAndBackspaceRemovesWholeCharacters) {
    // No field is being edited yet, so this text must be dropped, not kept for the later click.
    Type("lost");
    EXPECT_EQ(field->GetText(), "");
    Click({540, 960});
    Type("h\xC3\xA9");  // "hé"
    Type("llo");
    EXPECT_EQ(field->GetText(), "h\xC3\xA9llo");
    // The text is five characters in six bytes. Four removals leave "h"; removing single bytes
    // would leave half of the "é" behind.
    for (int i = 0; i < 4; ++i)
        Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->GetText(), "h");
    Key(SDLK_RETURN);
    EXPECT_EQ(ended, (std::vector<std::string>{"h"}));
    Type("x");
    EXPECT_EQ(field->GetText(), "h");
}

TEST_F(FrontEndTyping, EscapeEndsEditingInsteadOfSendingBack) {
    int backs = 0;
    rt::Input::Back() += [&] { ++backs; };
    Click({540, 960});
    // The first Escape is used up by the field; only the second finds no editing to end and goes
    // on as Back.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(ended.size(), 1u);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(FrontEndTyping, SpaceIsTypedNotAPressAndTheLimitHolds) {
    field->SetCharacterLimit(3);
    MakeButton("B", {540, 600});
    Click({540, 960});
    // The key event must insert nothing, as characters come from text events. Otherwise the limit
    // of 3 would leave " a " instead of "a b".
    Key(SDLK_SPACE);
    Type("a b c");
    EXPECT_EQ(field->GetText(), "a b");
    EXPECT_TRUE(presses.empty());
}

class GuiButtonProbe : public rt::Component {
public:
    int clicks = 0;
    void OnGUI() override {
        // GUI rectangles count y down from the top, so this one covers canvas y 1520 to 1920.
        if (rt::GUI::Button({0, 0, 1080, 400}, "Close"))
            ++clicks;
    }
};

TEST_F(FrontEndInput, GuiButtonTakesAQuickClickAndShieldsTheButtonBeneath) {
    MakeButton("Behind", {540, 1800}, {1080, 200});
    auto& probe = rt::GameObject::Create("Gui").AddComponent<GuiButtonProbe>();
    // Lets OnGUI run before the click arrives.
    test.Frames(2);
    // Down and up in the same frame, as a fast click arrives.
    Click({540, 1800});
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_TRUE(presses.empty());
}

// Counts of exactly one at the end also show that input sent during the pause is discarded, not
// replayed on resuming.
TEST_F(FrontEndInput, APausedAppTakesNoPressesKeysOrGuiClicksUntilResumed) {
    MakeButton("A", {540, 960});
    auto& probe = rt::GameObject::Create("Gui").AddComponent<GuiButtonProbe>();
    test.Frames(2);
    rt::PauseSwitch::SetPaused(true);
    Click({540, 960});
    Click({540, 1800});
    Key(SDLK_TAB);
    Key(SDLK_RETURN);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(probe.clicks, 0);
    rt::PauseSwitch::SetPaused(false);
    Click({540, 960});
    Click({540, 1800});
    EXPECT_EQ(presses, (std::vector<std::string>{"A"}));
    EXPECT_EQ(probe.clicks, 1);
}

class PanelInput : public testing_support::FrontEndFixture {
protected:
    PanelInput() : FrontEndFixture(true) {}
};

// Lines kept in a list, as the app's log would give them.
class ListFeed : public rt::ConsoleFeed {
public:
    std::vector<std::string> lines;
    size_t LineCount() const override { return lines.size(); }
    // The view points into the stored string, so it holds only until the list is next changed; an
    // index past the end throws.
    std::string_view Line(size_t index) const override { return lines.at(index); }
    void Clear() override { lines.clear(); }
};

TEST_F(PanelInput, TheConsoleCheckboxShowsTheNewestLinesOfTheLogAndFollowsThem) {
    auto feed = std::make_shared<ListFeed>();
    for (int i = 0; i < 1000; ++i)
        feed->lines.push_back("line " + std::to_string(i));
    rt::DevicePanel::Instance().SetConsole(feed);
    test.Frames(2);
    const rt::LogConsoleView& console = frontEnd->PanelView().Console();
    EXPECT_EQ(console.RowsDrawn(), 0u);
    const rt::PixelRect& panel = frontEnd->Layout().Panel();
    const ImGuiStyle& style = ImGui::GetStyle();
    // Mirrors how ImGui sizes a title bar, to find the first widget beneath it, the checkbox.
    // These are window pixels and skip the canvas conversion.
    float titleBar = ImGui::GetFontSize() + style.FramePadding.y * 2;
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(panel.x + style.WindowPadding.x + 4);
    event.button.y = static_cast<int>(panel.y + titleBar + style.WindowPadding.y + 4);
    event.type = SDL_MOUSEBUTTONDOWN;
    frontEnd->HandleEvent(event);
    // Only the type changes; the button and position set above stay in the event for the release.
    event.type = SDL_MOUSEBUTTONUP;
    frontEnd->HandleEvent(event);
    test.Frames(4);
    EXPECT_TRUE(rt::DevicePanel::Instance().ConsoleShown());
    // Only the rows in sight are laid out, and they end with the newest.
    EXPECT_GT(console.RowsDrawn(), 5u);
    EXPECT_LT(console.RowsDrawn(), 60u);
    // First row plus rows drawn is one past the last row shown: 20 rows would have to start at
    // 980.
    EXPECT_EQ(console.FirstRow() + console.RowsDrawn(), 1000u);

    // A new line alone brings a new picture, still ending with the newest.
    test.Frames(3);
    // Counted after idle frames, so that redraws still due from the click are not mistaken for the
    // new line's.
    const int64_t pictures = frontEnd->PicturesDrawn();
    feed->lines.push_back("newest");
    test.Frames(3);
    EXPECT_GT(frontEnd->PicturesDrawn(), pictures);
    EXPECT_EQ(console.FirstRow() + console.RowsDrawn(), 1001u);
}

// The 860 pixel window splits into 540 for the phone and 320 for the panel, and the capture must
// hold the phone part alone.
TEST_F(PanelInput, PhoneScreenSitsBesideThePanel) {
    test.Frames(1);
    const auto& layout = frontEnd->Layout();
    EXPECT_FLOAT_EQ(layout.Phone().width, 540.0f);
    EXPECT_FLOAT_EQ(layout.Panel().x, 540.0f);
    EXPECT_FLOAT_EQ(layout.Panel().width, 320.0f);
    auto image = frontEnd->CapturePhone();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
}

}  // namespace
