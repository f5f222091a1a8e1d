/*
 * Checks keyboard focus across buttons, text fields and dialogs: which controls the keys reach,
 * where the focus goes when a dialog or a control appears or vanishes, and which GUI clicks count.
 * The tests build controls on the canvas, send keys to the shared Focus instance, and then read
 * the name of the focused object and the log of pressed buttons. An open dialog confines input to
 * its own children, and opening or closing is done by switching its object active or inactive. The
 * order of those switches is often the very thing under test.
 */
#include "runtime/ui/Focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/GUI.h"
#include "runtime/ui/Input.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using rt::Key;

class FocusTest : public ::testing::Test {
protected:
    // An object centred on a canvas point (y up), under `parent` when given.
    static rt::GameObject& Place(const std::string& name, glm::vec2 centre,
                                 rt::GameObject* parent = nullptr, glm::vec2 size = {200, 100}) {
        auto& object = rt::GameObject::Create(name, parent);
        auto& rect = object.AddComponent<rt::RectTransform>();
        // With both anchors at the parent's bottom-left corner the anchored position is a plain
        // canvas coordinate.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta(size);
        return object;
    }
    rt::Button& MakeButton(const std::string& name, glm::vec2 centre,
                           rt::GameObject* parent = nullptr) {
        auto& button = Place(name, centre, parent).AddComponent<rt::Button>();
        // The name is captured by value, because the handler runs long after this call's argument
        // has gone; presses therefore records names in the order of pressing.
        button.onClick += [this, name] { presses.push_back(name); };
        return button;
    }
    // A dialog on an object without a rectangle, so that its children sit on the canvas.
    rt::Dialog& MakeDialog(const std::string& name) {
        return rt::GameObject::Create(name).AddComponent<rt::Dialog>();
    }
    static std::string Focused() {
        // Goes through the component to its object, so that tests can compare plain names; a null
        // focus becomes "none".
        rt::Component* focused = rt::Focus::Instance().Current();
        return focused ? focused->GameObject().Name() : "none";
    }
    static void Keys(std::initializer_list<Key> keys) {
        for (Key key : keys)
            rt::Focus::Instance().Press(key);
    }

    // Declared first so that the world stands before the next member asks for the Focus instance.
    testing_support::TestWorld test;
    rt::Focus& focus = rt::Focus::Instance();
    std::vector<std::string> presses;
};

TEST_F(FocusTest, AnOpenDialogKeepsTabAndEnterToItsOwnControls) {
    MakeButton("Behind", {540, 1500});
    rt::Dialog& dialog = MakeDialog("Sheet");
    MakeButton("Continue", {540, 600}, &dialog.GameObject());
    MakeButton("Cancel", {540, 400}, &dialog.GameObject());

    // With two controls the third Tab wraps round: Continue, Cancel, Continue. Enter then presses
    // Continue, and the Tab and Space below do the same for Cancel.
    Keys({Key::Tab, Key::Tab, Key::Tab, Key::Enter});
    EXPECT_EQ(Focused(), "Continue");
    Keys({Key::Tab, Key::Space});
    EXPECT_EQ(presses, (std::vector<std::string>{"Continue", "Cancel"}));
    // Behind is active too, but the open dialog keeps it out of the list.
    EXPECT_EQ(rt::Focus::Controls().size(), 2u);
    EXPECT_FALSE(rt::Dialog::Reaches(*rt::Find("Behind")));
    EXPECT_TRUE(rt::Dialog::Reaches(*rt::Find("Sheet/Cancel")));
}

TEST_F(FocusTest, EscapePressesTheTopDialogsCancelButtonOnlyElseSendsBack) {
    int backs = 0;
    rt::Input::Back() += [&] { ++backs; };
    rt::Dialog& dialog = MakeDialog("Sheet");
    rt::Button& cancel = MakeButton("Cancel", {540, 400}, &dialog.GameObject());
    Keys({Key::Escape});  // no cancel button: swallowed
    dialog.cancelButton = cancel;
    Keys({Key::Escape});
    EXPECT_EQ(presses, (std::vector<std::string>{"Cancel"}));
    // A cancel button outside the dialog is never pressed through it.
    dialog.cancelButton = MakeButton("Behind", {540, 1500});
    // The dialog still swallows the key, so neither a press nor a back is added.
    Keys({Key::Escape});
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(backs, 0);
    // Once no dialog is open Escape raises Back, for the first time after three swallowed or
    // redirected ones.
    dialog.GameObject().SetActive(false);
    Keys({Key::Escape});
    EXPECT_EQ(backs, 1);
}

TEST_F(FocusTest, FocusEntersAnOpenedDialogAndReturnsWhenItCloses) {
    rt::Button& country = MakeButton("Country", {540, 300});
    rt::Dialog& dialog = MakeDialog("List");
    MakeButton("Close", {900, 1700}, &dialog.GameObject());
    rt::Button& row = MakeButton("Row", {300, 1400}, &dialog.GameObject());
    // Closed before any focus exists, so that the openings below start from a known state.
    dialog.GameObject().SetActive(false);

    // A pointer user (no focus) sees no ring appear.
    dialog.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "none");
    dialog.GameObject().SetActive(false);

    // Country is the sole active control here, so Tab lands on it and gives the dialog a place to
    // return to.
    Keys({Key::Tab});
    dialog.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "Close");
    // Moves on to Row, to show that closing restores the focus held before the opening and not the
    // last one inside.
    Keys({Key::Tab});
    dialog.GameObject().SetActive(false);
    EXPECT_EQ(Focused(), "Country");

    // The focused control went just before: the keyboard user is still brought in.
    country.GameObject().SetActive(false);
    dialog.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "Close");
    dialog.GameObject().SetActive(false);
    country.GameObject().SetActive(true);

    // A dialog that names its initial focus takes it even when nothing was focused, unlike the
    // first opening above.
    dialog.initialFocus = row;
    rt::Focus::Instance().Set(nullptr);
    dialog.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "Row");
}

TEST_F(FocusTest, ADialogClosedUnderAnotherPassesItsReturnFocusUp) {
    MakeButton("Country", {540, 300});
    rt::Dialog& list = MakeDialog("List");
    MakeButton("Row", {300, 1400}, &list.GameObject());
    list.GameObject().SetActive(false);
    rt::Dialog& ad = MakeDialog("Ad");
    MakeButton("X", {1000, 1800}, &ad.GameObject());
    ad.GameObject().SetActive(false);

    // Puts the focus on Country, which the list will remember as its place of return.
    Keys({Key::Tab});
    list.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "Row");
    // Picking a row shows the ad, then closes the list beneath it.
    ad.GameObject().SetActive(true);
    list.GameObject().SetActive(false);
    EXPECT_EQ(Focused(), "X");
    ad.GameObject().SetActive(false);
    EXPECT_EQ(Focused(), "Country");
}

TEST_F(FocusTest, ArrowsMoveThroughAGridAndHomeAndEndReachItsEnds) {
    rt::Dialog& dialog = MakeDialog("List");
    auto& field = Place("Search", {540, 1700}, &dialog.GameObject(), {900, 100})
                      .AddComponent<rt::InputField>();
    // This object has no rectangle either, so the buttons keep canvas coordinates although they
    // sit one level deeper than the field.
    rt::GameObject& items = rt::GameObject::Create("Items", &dialog.GameObject());
    // Two columns, three rows: A B / C D / E F.
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    // i % 2 picks the column and i / 2 the row: D has i = 3, so x = 300 + 480 = 780 and y = 1500 -
    // 150 = 1350.
    for (int i = 0; i < 6; ++i)
        MakeButton(names[i], {300.0f + 480.0f * (i % 2), 1500.0f - 150.0f * (i / 2)}, &items);
    dialog.initialFocus = field;
    // The dialog was active from its creation; closing and reopening it makes it apply the initial
    // focus set just above.
    dialog.GameObject().SetActive(false);
    dialog.GameObject().SetActive(true);
    ASSERT_EQ(focus.Editing(), &field);

    struct Move {
        Key key;
        const char* to;
    };
    // The moves form one walk, each starting where the last ended. A repeated target is an edge:
    // Right from B and Down from E have no neighbour and stay put.
    const Move moves[] = {
        {Key::Left, "Search"}, {Key::Right, "Search"},  // a text field keeps these
        {Key::Down, "A"},      {Key::Right, "B"},      {Key::Right, "B"},   {Key::Down, "D"},
        {Key::Left, "C"},      {Key::Down, "E"},       {Key::Down, "E"},    {Key::Up, "C"},
        {Key::End, "F"},       {Key::Home, "A"},       {Key::Up, "Search"},
    };
    for (const Move& move : moves) {
        focus.Press(move.key);
        EXPECT_EQ(Focused(), move.to) << "after " << rt::KeyName(move.key);
    }
    // Coming back to the field with an arrow key resumes editing, not just focus.
    EXPECT_EQ(focus.Editing(), &field);
}

TEST_F(FocusTest, EscapeClearsAFilledFieldBeforeItClosesTheDialog) {
    MakeButton("Country", {540, 300});
    rt::Dialog& dialog = MakeDialog("List");
    rt::Button& close = MakeButton("Close", {900, 1700}, &dialog.GameObject());
    // Closing is the button's own work; the dialog itself merely presses its cancel button on
    // Escape.
    close.onClick += [&] { dialog.GameObject().SetActive(false); };
    dialog.cancelButton = close;
    auto& field = Place("Search", {540, 1500}, &dialog.GameObject()).AddComponent<rt::InputField>();
    dialog.initialFocus = field;
    dialog.GameObject().SetActive(false);
    // Gives Country the focus, so that there is a control to return to at the end.
    Keys({Key::Tab});
    dialog.GameObject().SetActive(true);
    // The text reaches the field because the opening made it the one being edited.
    focus.Type("ger");

    // The first Escape is spent on the text: the field empties, the dialog stays open and editing
    // goes on. With the field empty, the next one presses Close.
    Keys({Key::Escape});
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(dialog.GameObject().ActiveSelf());
    EXPECT_EQ(focus.Editing(), &field);
    Keys({Key::Escape});
    EXPECT_FALSE(dialog.GameObject().ActiveSelf());
    EXPECT_EQ(Focused(), "Country");
}

TEST_F(FocusTest, FocusFollowsToTheControlThatTakesTheFocusedOnesPlace) {
    rt::Button& connect = MakeButton("Connect", {540, 1000});
    // Same centre and size as Connect, which is what makes it the successor in the swaps below.
    rt::Button& disconnect = MakeButton("Disconnect", {540, 1000});
    MakeButton("Elsewhere", {540, 300});
    disconnect.GameObject().SetActive(false);
    focus.Set(&connect);

    // Nothing reads the focus between hiding one button and showing the other. A lookup in that
    // gap would send it to Elsewhere, where it would stay, as the end of this test shows.
    connect.GameObject().SetActive(false);
    disconnect.GameObject().SetActive(true);
    Keys({Key::Space});
    EXPECT_EQ(Focused(), "Disconnect");
    disconnect.GameObject().SetActive(false);
    connect.GameObject().SetActive(true);
    Keys({Key::Enter});
    EXPECT_EQ(presses, (std::vector<std::string>{"Disconnect", "Connect"}));

    // With nothing in its place the focus goes to the nearest control,
    // never nowhere (a sign-in button that hides itself after use).
    connect.GameObject().SetActive(false);
    EXPECT_EQ(Focused(), "Elsewhere");
    connect.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "Elsewhere") << "the focus stays where it went";
    // A destroyed control's screen is gone: nothing inherits its focus.
    focus.Set(&connect);
    rt::Destroy(connect.GameObject());
    // Runs a frame after the destroy, before a button appears in the same place. Hiding Connect
    // passed its focus on; destroying it leaves none, though two other controls are active.
    test.Frames(1);
    disconnect.GameObject().SetActive(true);
    EXPECT_EQ(Focused(), "none");
}

// Reports every GUI button as clicked and records the focus rings drawn.
class ClickingBackend : public rt::GUIBackend {
public:
    bool Button(const rt::GUIRect&, const std::string&, const rt::GUIStyle&) override {
        return true;
    }
    void Label(const rt::GUIRect&, const std::string&, const rt::GUIStyle&) override {}
    void Box(const rt::GUIRect&, const rt::Color&, float) override {}
    // Counted because the ring is the one visible sign of focus that a backend receives.
    void FocusRing(const rt::GUIRect&, const rt::GUIStyle&) override { ++rings; }
    int rings = 0;
};

TEST_F(FocusTest, GuiFacesTakeClicksOnlyForControlsTheInputReaches) {
    ClickingBackend backend;
    rt::GUI::SetBackend(&backend);
    auto& behind = rt::GameObject::Create("Behind").AddComponent<rt::Button>();
    // The backend answers true to everything, so a false below can come only from the filter in
    // GUI::Button.
    EXPECT_TRUE(rt::GUI::Button({}, "plain"));
    EXPECT_TRUE(rt::GUI::Button({}, "Behind", {}, behind));

    rt::Dialog& sheet = MakeDialog("Sheet");
    auto& cont = rt::GameObject::Create("Continue", &sheet.GameObject()).AddComponent<rt::Button>();
    // A face drawn without a control belongs to no dialog, so an open one blocks it as well.
    EXPECT_FALSE(rt::GUI::Button({}, "plain"));
    EXPECT_FALSE(rt::GUI::Button({}, "Behind", {}, behind));
    EXPECT_TRUE(rt::GUI::Button({}, "Continue", {}, cont));
    EXPECT_EQ(backend.rings, 0);
    // Without a focus no ring was drawn; Tab focuses Continue, and drawing its face again then
    // adds exactly one.
    Keys({Key::Tab});
    EXPECT_TRUE(rt::GUI::Button({}, "Continue", {}, cont));
    EXPECT_EQ(backend.rings, 1);
    // The backend is a local object, so its pointer must be withdrawn before the test returns.
    rt::GUI::SetBackend(nullptr);
}

}  // namespace
