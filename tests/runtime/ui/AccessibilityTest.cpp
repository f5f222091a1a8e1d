/*
 * Checks the tree of nodes that the UI offers to assistive technology, the changes reported
 * between trees, and the actions that come back. A test builds objects, runs frames on the test
 * world, and reads what the recorder was handed at a frame's end. Actions go the other way, by
 * node id: Request queues one for the end of the next frame, while Perform acts at once and
 * returns whether it was accepted. The accessibility object is a shared instance, so the fixture
 * registers its recorder for one test and takes it off again.
 */
#include "runtime/ui/Accessibility.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Accessible.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using Kind = rt::AccessibleEvent::Kind;
using rt::AccessibleRole;
using rt::AccessibleState;

// Keeps what every frame's end handed over.
class Recorder : public rt::AccessibilityListener {
public:
    // Returned by Listening(), so a test can pause the recorder while it stays registered.
    bool listening = true;
    // Null until the first frame has ended. Sharing ownership keeps the last tree readable between
    // frames, also while the recorder is paused.
    std::shared_ptr<const rt::AccessibleTree> tree;
    // Piles up over frames until a test clears it. A test that looks at one step must clear it
    // first, or First() may return a change from an earlier step.
    std::vector<rt::AccessibleEvent> changes;
    int trees = 0;

    bool Listening() const override { return listening; }
    void OnTree(const std::shared_ptr<const rt::AccessibleTree>& last,
                const std::vector<rt::AccessibleEvent>& frame) override {
        tree = last;
        changes.insert(changes.end(), frame.begin(), frame.end());
        ++trees;
    }
    std::vector<std::string> Announced() const {
        std::vector<std::string> texts;
        for (const auto& change : changes)
            if (change.kind == Kind::Announcement)
                texts.push_back(change.text);
        return texts;
    }
    // Gives the oldest change of that kind, or null if there is none. The pointer leads into the
    // vector, so it must not be used after another frame adds changes or after a clear.
    const rt::AccessibleEvent* First(Kind kind) const {
        for (const auto& change : changes)
            if (change.kind == kind)
                return &change;
        return nullptr;
    }
};

class AccessibilityTest : public ::testing::Test {
protected:
    // Runs once the members exist, so the recorder is complete when it is registered. The
    // destructor takes it off before the members go, since the shared instance would otherwise
    // keep a reference to a dead recorder.
    AccessibilityTest() { accessibility.AddListener(recorder); }
    ~AccessibilityTest() override { accessibility.RemoveListener(recorder); }

    // Creates an object with a fixed 200 by 100 rectangle; without a parent it becomes a root.
    // Objects made here get the same anchored position, so tests tell them apart by path and not
    // by place.
    static rt::GameObject& Place(const std::string& name, rt::GameObject* parent = nullptr) {
        auto& object = rt::GameObject::Create(name, parent);
        auto& rect = object.AddComponent<rt::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({540, 960});
        rect.SetSizeDelta({200, 100});
        return object;
    }
    static rt::Text& Label(const std::string& name, const std::string& text,
                           rt::GameObject* parent = nullptr) {
        auto& label = Place(name, parent).AddComponent<rt::Text>();
        label.SetText(text);
        return label;
    }
    rt::Button& MakeButton(const std::string& name, const std::string& label,
                           rt::GameObject* parent = nullptr) {
        rt::GameObject& object = Place(name, parent);
        auto& button = object.AddComponent<rt::Button>();
        // The name is captured by value because the handler outlives this call. A press leaves its
        // trace in presses, in the order the buttons were pressed.
        button.onClick += [this, name] { presses.push_back(name); };
        // The caption is a child object with a Text, and the button's accessible name is taken
        // from it when no Accessible gives another.
        Label("Label", label, &object);
        return button;
    }
    // Throws when the path matches no node or several, so a test stops with the path and the count
    // and can't go on with the wrong node. At least one tree must have arrived. The reference
    // leads into the current tree: copy an id out before running more frames if it is needed
    // later.
    const rt::AccessibleNode& Node(const std::string& path) {
        const auto found = recorder.tree->AtPath(path);
        if (found.size() != 1)
            throw std::runtime_error(path + ": " + std::to_string(found.size()) + " nodes");
        return *found[0];
    }

    testing_support::TestWorld test;
    rt::Accessibility& accessibility = rt::Accessibility::Instance();
    Recorder recorder;
    std::vector<std::string> presses;
};

TEST_F(AccessibilityTest, ControlsAreNamedByWhatTheyShowOrAreGiven) {
    rt::GameObject& screen = rt::GameObject::Create("Screen");
    MakeButton("Plain", "Sign in", &screen);
    rt::Button& round = MakeButton("Round", "CONNECT", &screen);
    // The given name wins over the caption, so the node reads "Connect" although the button shows
    // "CONNECT".
    round.GameObject().AddComponent<rt::Accessible>().name = "Connect";
    MakeButton("Off", "Later", &screen).SetInteractable(false);
    auto& field = Place("Search", &screen).AddComponent<rt::InputField>();
    // The placeholder names the field and stays its name after text is entered; the content is
    // reported apart, as the node's text.
    field.SetPlaceholder("Search countries");
    field.SetText("swe");
    Label("Hint", "Pick one", &screen);
    Label("Secret", "not for the ear", &screen).GameObject().AddComponent<rt::Accessible>().hidden =
        true;
    Label("Gone", "inactive", &screen).GameObject().SetActive(false);
    test.Frames(1);

    struct Want {
        const char* path;
        AccessibleRole role;
        const char* name;
        const char* text;
        bool focusable;
        bool disabled;
    };
    const Want wants[] = {
        {"Screen/Plain", AccessibleRole::Button, "Sign in", "", true, false},
        {"Screen/Round", AccessibleRole::Button, "Connect", "", true, false},
        {"Screen/Off", AccessibleRole::Button, "Later", "", false, true},
        {"Screen/Search", AccessibleRole::EditField, "Search countries", "swe", true, false},
        {"Screen/Hint", AccessibleRole::Text, "Pick one", "Pick one", false, false},
    };
    for (const Want& want : wants) {
        SCOPED_TRACE(want.path);
        const rt::AccessibleNode& node = Node(want.path);
        EXPECT_EQ(node.role, want.role);
        EXPECT_EQ(node.name, want.name);
        EXPECT_EQ(node.text, want.text);
        EXPECT_EQ(node.states.Has(AccessibleState::Focusable), want.focusable);
        EXPECT_EQ(node.states.Has(AccessibleState::Disabled), want.disabled);
        // Screen is a plain object without a node of its own, so its controls hang directly under
        // the window although their paths still start with "Screen/".
        EXPECT_EQ(node.parent, rt::AccessibleNode::kWindowId);
    }
    // A button's label is its name, not a node of its own; hidden and
    // inactive objects are not there.
    for (const char* path : {"Screen/Plain/Label", "Screen/Secret", "Screen/Gone"})
        EXPECT_TRUE(recorder.tree->AtPath(path).empty()) << path;
}

TEST_F(AccessibilityTest, ChangesBetweenTreesAreToldWithTheirNodes) {
    rt::GameObject& screen = rt::GameObject::Create("Screen");
    rt::Button& first = MakeButton("First", "One", &screen);
    rt::Button& second = MakeButton("Second", "Two", &screen);
    test.Frames(1);
    EXPECT_TRUE(recorder.changes.empty()) << "the first tree comes without changes";
    const uint64_t firstId = Node("Screen/First").id;
    const uint64_t secondId = Node("Screen/Second").id;

    // Three changes fall into one frame, so the events below come from comparing two trees and not
    // from the separate calls.
    first.GameObject().SetActive(false);
    second.GameObject().GetComponentInChildren<rt::Text>()->SetText("Three");
    second.SetInteractable(false);
    test.Frames(1);

    const rt::AccessibleEvent* removed = recorder.First(Kind::ChildRemoved);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->id, rt::AccessibleNode::kWindowId);
    EXPECT_EQ(removed->child, firstId);
    // The index is the child's place before the removal: First stood ahead of Second under the
    // window, so it is 0.
    EXPECT_EQ(removed->index, 0);
    const rt::AccessibleEvent* renamed = recorder.First(Kind::NameChanged);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->id, secondId);
    EXPECT_EQ(renamed->oldText, "Two");
    EXPECT_EQ(renamed->text, "Three");
    // Disabling may change other states too, such as Focusable, so the count takes just the
    // Disabled state turning on for this node, which must be told once.
    int disabledOn = 0;
    for (const auto& change : recorder.changes)
        if (change.kind == Kind::StateChanged && change.id == secondId &&
            change.state == AccessibleState::Disabled && change.on)
            ++disabledOn;
    EXPECT_EQ(disabledOn, 1);

    recorder.changes.clear();
    first.GameObject().SetActive(true);
    test.Frames(1);
    const rt::AccessibleEvent* added = recorder.First(Kind::ChildAdded);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->child, firstId) << "an object keeps its id while it lives";
    EXPECT_EQ(added->index, 0);
}

TEST_F(AccessibilityTest, ANewObjectInAGoneOnesPlaceGetsANewId) {
    MakeButton("Row", "One");
    test.Frames(1);
    const uint64_t before = Node("Row").id;
    // The frame after this call ends with a tree without the row. The new row then has the same
    // path, role and name, which shows that ids aren't derived from those.
    rt::Destroy(*rt::Find("Row"));
    test.Frames(1);
    MakeButton("Row", "One");
    test.Frames(1);
    EXPECT_NE(Node("Row").id, before);
}

TEST_F(AccessibilityTest, ALiveRegionIsAnnouncedWhenItsTextIsNewAndNotForComingBack) {
    rt::Text& status = Label("Status", "Click the center button");
    // Being live also gives the text the Status role. Its first text is announced with the first
    // tree, although that tree brings no other changes.
    status.GameObject().AddComponent<rt::Accessible>().live = true;
    test.Frames(1);
    EXPECT_EQ(Node("Status").role, AccessibleRole::Status);
    status.SetText("VPN Connecting...");
    // The text is new in the first of these frames and the same in the next two, so it is
    // announced once.
    test.Frames(3);

    // Hidden behind a dialog and shown again as it was: no news.
    rt::GameObject& sheet = rt::GameObject::Create("Sheet");
    sheet.AddComponent<rt::Dialog>();
    MakeButton("Close", "Close", &sheet);
    test.Frames(1);
    // An open dialog takes the status out of the tree. When it returns, its text must be compared
    // with what was last announced and not with the previous tree, where it had no node.
    EXPECT_TRUE(recorder.tree->AtPath("Status").empty());
    sheet.SetActive(false);
    test.Frames(1);
    EXPECT_FALSE(recorder.tree->AtPath("Status").empty());

    status.SetText("VPN Connected");
    test.Frames(1);
    EXPECT_EQ(recorder.Announced(),
              (std::vector<std::string>{"Click the center button", "VPN Connecting...",
                                        "VPN Connected"}));
}

TEST_F(AccessibilityTest, AnOpenDialogIsAllThereIsAndWhatIsBehindItCannotBeActedOn) {
    MakeButton("Behind", "Connect");
    test.Frames(1);
    const uint64_t behindId = Node("Behind").id;

    rt::GameObject& sheet = rt::GameObject::Create("Sheet");
    sheet.AddComponent<rt::Dialog>();
    Label("Title", "Sign in", &sheet);
    MakeButton("Continue", "Continue", &sheet);
    test.Frames(1);
    const rt::AccessibleNode& dialog = Node("Sheet");
    EXPECT_EQ(dialog.role, AccessibleRole::Dialog);
    // The dialog has no name of its own here; it takes the text of the title inside it.
    EXPECT_EQ(dialog.name, "Sign in");
    EXPECT_TRUE(dialog.states.Has(AccessibleState::Modal));
    EXPECT_EQ(recorder.tree->Find(rt::AccessibleNode::kWindowId)->children,
              (std::vector<uint64_t>{dialog.id}));

    // This id was valid before the dialog opened but has no node in the current tree. The request
    // is dropped at the frame's end and not kept for later, which the empty queue below confirms.
    accessibility.Request(behindId, rt::AccessibleAction::Press);
    accessibility.Request(Node("Sheet/Continue").id, rt::AccessibleAction::Press);
    EXPECT_TRUE(presses.empty()) << "requests wait for the frame's end";
    test.Frames(1);
    EXPECT_EQ(presses, (std::vector<std::string>{"Continue"}));
    EXPECT_FALSE(accessibility.HasRequests());

    // Once the dialog closes the same request goes through.
    sheet.SetActive(false);
    test.Frames(1);
    // The old id works again because the button lived on while the dialog covered it.
    accessibility.Request(behindId, rt::AccessibleAction::Press);
    // One the node does not offer is refused.
    accessibility.Request(behindId, rt::AccessibleAction::SetText, "x");
    test.Frames(1);
    EXPECT_EQ(presses, (std::vector<std::string>{"Continue", "Behind"}));
}

TEST_F(AccessibilityTest, SetTextTypesIntoTheField) {
    auto& field = Place("Search").AddComponent<rt::InputField>();
    std::vector<std::string> typed;
    field.onValueChanged += [&](const std::string& text) { typed.push_back(text); };
    test.Frames(1);
    // No frame is needed between the call and its effect. The field raises its change handler as
    // for typing, once with the whole text, and refuses Press because an edit field doesn't offer
    // it.
    EXPECT_TRUE(accessibility.Perform(Node("Search").id, rt::AccessibleAction::SetText, "land"));
    EXPECT_EQ(field.GetText(), "land");
    EXPECT_EQ(typed, (std::vector<std::string>{"land"}));
    EXPECT_FALSE(accessibility.Perform(Node("Search").id, rt::AccessibleAction::Press));
}

TEST_F(AccessibilityTest, WhileNobodyListensNoTreeIsMadeAndListeningAgainStartsAfresh) {
    rt::Text& status = Label("Status", "one");
    status.GameObject().AddComponent<rt::Accessible>().live = true;
    test.Frames(1);
    recorder.listening = false;
    // Counts the trees before the pause. Five frames with a changed text and a new button must
    // leave it as it is, and the first frame after the pause adds exactly one.
    const int trees = recorder.trees;
    status.SetText("two");
    MakeButton("Extra", "Extra");
    test.Frames(5);
    EXPECT_EQ(recorder.trees, trees);

    // Drops "one", announced before the pause, so that "two" is the sole announcement expected
    // below.
    recorder.changes.clear();
    recorder.listening = true;
    test.Frames(1);
    EXPECT_EQ(recorder.trees, trees + 1);
    // The first tree after the pause tells no children or names changed;
    // what the live region reads now is news to the new listener.
    EXPECT_EQ(recorder.First(Kind::ChildAdded), nullptr);
    EXPECT_EQ(recorder.First(Kind::TextChanged), nullptr);
    EXPECT_EQ(recorder.Announced(), (std::vector<std::string>{"two"}));
}

}  // namespace
