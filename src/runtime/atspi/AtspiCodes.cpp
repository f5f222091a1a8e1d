/*
 * Translates a node's role and states into the numbers and words that AT-SPI clients expect,
 * keeping nothing between calls. A role's number and its name come from two parallel switches, so
 * a role has to be mapped alike in both, or a client that reads the number and one that reads the
 * name are told different things. The state set is gathered first from the node's own states and
 * then from its role, and the event names use the same vocabulary for single changes.
 */
#include "runtime/atspi/AtspiCodes.h"

namespace rt {

namespace {

// The bus's numbers (its role and state enumerations).
enum BusRole : uint32_t {
    kRoleCheckBox = 7,
    kRoleDialog = 16,
    kRoleFrame = 23,
    kRoleImage = 27,
    kRoleLabel = 29,
    kRoleList = 31,
    kRoleListItem = 32,
    kRolePushButton = 43,
    kRoleStatusBar = 54,
    kRoleApplication = 75,
    kRoleEntry = 79,
};

enum BusState : uint32_t {
    kStateActive = 1,
    kStateChecked = 4,
    kStateEditable = 7,
    kStateEnabled = 8,
    kStateFocusable = 11,
    kStateFocused = 12,
    kStateModal = 16,
    kStateSelectable = 22,
    kStateSelected = 23,
    kStateSensitive = 24,
    kStateShowing = 25,
    kStateSingleLine = 26,
    kStateVisible = 30,
    kStateCheckable = 41,
};

// Sets one state in the two-word set: the quotient picks the word, the remainder the bit.
// kStateCheckable, 41, gives word 1, bit 9 (0x200), while kStateVisible, 30, stays in word 0. A
// state of 64 or more would index past the array.
void Put(std::array<uint32_t, 2>& bits, uint32_t state) {
    bits[state / 32] |= 1u << (state % 32);
}

}  // namespace

uint32_t AtspiCodes::Role(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Application:
            return kRoleApplication;
        case AccessibleRole::Window:
            return kRoleFrame;
        case AccessibleRole::Button:
            return kRolePushButton;
        case AccessibleRole::CheckBox:
            return kRoleCheckBox;
        case AccessibleRole::Text:
            return kRoleLabel;
        case AccessibleRole::EditField:
            return kRoleEntry;
        case AccessibleRole::List:
            return kRoleList;
        case AccessibleRole::ListItem:
            return kRoleListItem;
        case AccessibleRole::Dialog:
            return kRoleDialog;
        case AccessibleRole::Image:
            return kRoleImage;
        case AccessibleRole::Status:
            return kRoleStatusBar;
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // that checks enum switches can point out a role left unmapped.
    return kRoleLabel;
}

std::string AtspiCodes::RoleName(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Application:
            return "application";
        case AccessibleRole::Window:
            return "frame";
        case AccessibleRole::Button:
            return "push button";
        case AccessibleRole::CheckBox:
            return "check box";
        case AccessibleRole::Text:
            return "label";
        case AccessibleRole::EditField:
            return "entry";
        case AccessibleRole::List:
            return "list";
        case AccessibleRole::ListItem:
            return "list item";
        case AccessibleRole::Dialog:
            return "dialog";
        case AccessibleRole::Image:
            return "image";
        case AccessibleRole::Status:
            return "status bar";
    }
    return "label";
}

std::array<uint32_t, 2> AtspiCodes::States(const AccessibleNode& node) {
    std::array<uint32_t, 2> bits{0, 0};
    const AccessibleStates& s = node.states;
    // Everything in the tree is on the screen's page; "showing" says
    // whether it is scrolled into sight.
    Put(bits, kStateVisible);
    if (s.Has(AccessibleState::Showing))
        Put(bits, kStateShowing);
    // Disabled has no bit of its own here: it is told by leaving out both of these, which are set
    // or missing together.
    if (!s.Has(AccessibleState::Disabled)) {
        Put(bits, kStateEnabled);
        Put(bits, kStateSensitive);
    }
    if (s.Has(AccessibleState::Focusable))
        Put(bits, kStateFocusable);
    if (s.Has(AccessibleState::Focused))
        Put(bits, kStateFocused);
    if (s.Has(AccessibleState::Selected))
        Put(bits, kStateSelected);
    if (s.Has(AccessibleState::Checked))
        Put(bits, kStateChecked);
    if (s.Has(AccessibleState::Modal))
        Put(bits, kStateModal);
    // These bits follow from the role alone. A check box is checkable even while unchecked, which
    // lets a client tell "not checked" from "cannot be checked".
    switch (node.role) {
        case AccessibleRole::ListItem:
            Put(bits, kStateSelectable);
            break;
        case AccessibleRole::CheckBox:
            Put(bits, kStateCheckable);
            break;
        case AccessibleRole::EditField:
            Put(bits, kStateEditable);
            Put(bits, kStateSingleLine);
            break;
        case AccessibleRole::Window:
        case AccessibleRole::Dialog:
            Put(bits, kStateActive);
            break;
        default:
            break;
    }
    return bits;
}

// The names match bits that States sets, so a client can apply a change event to a set it read
// earlier. The enabled bit, which States sets along with sensitive, has no name of its own here.
std::string AtspiCodes::StateEventName(AccessibleState state) {
    switch (state) {
        case AccessibleState::Focused:
            return "focused";
        case AccessibleState::Focusable:
            return "focusable";
        case AccessibleState::Selected:
            return "selected";
        case AccessibleState::Checked:
            return "checked";
        case AccessibleState::Disabled:
            return "sensitive";  // the bus has the opposite: it is told negated
        case AccessibleState::Showing:
            return "showing";
        case AccessibleState::Modal:
            return "modal";
    }
    return "showing";
}

}  // namespace rt
