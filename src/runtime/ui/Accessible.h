#pragma once

#include <optional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/AccessibleRole.h"

namespace rt {

// What the accessibility tree cannot tell from an object's widgets. Without
// it a Button is a button named by the texts under it, an InputField an
// edit field named by its placeholder, a ScrollRect a list, a Dialog a
// dialog named by its first text, a Text a text; images stay out.
class Accessible : public Component {
public:
    // A role other than the widgets give; with no widget to go by, the
    // object becomes a node of this role.
    std::optional<AccessibleRole> role;
    // The name a screen reader says, where the texts under the object do
    // not say it (a button drawn as a picture); empty: from the widgets.
    std::string name;
    // A live region: when its text changes, the change is announced.
    bool live = false;
    // Keeps the object and everything under it out of the tree.
    bool hidden = false;
    // The node is selected (checked) while this object is active: the mark
    // that shows it.
    Ref<rt::GameObject> selectedWhenShown;
    Ref<rt::GameObject> checkedWhenShown;
};

}  // namespace rt
