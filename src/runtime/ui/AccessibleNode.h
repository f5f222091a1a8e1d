#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/ui/AccessibleAction.h"
#include "runtime/ui/AccessibleRole.h"
#include "runtime/ui/AccessibleState.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

// One node of an accessibility tree: a plain value, safe to hand to
// another thread. Its id stays the same for the same object from one tree
// to the next; the root is kRootId.
struct AccessibleNode {
    static constexpr uint64_t kRootId = 0;
    static constexpr uint64_t kWindowId = 1;
    static constexpr uint64_t kNoParent = UINT64_MAX;

    uint64_t id = kRootId;
    uint64_t parent = kNoParent;
    std::vector<uint64_t> children;
    AccessibleRole role = AccessibleRole::Text;
    // What a screen reader calls it: a button's label, a text's words.
    std::string name;
    // The text of a text, status or edit field (empty for the others).
    std::string text;
    // The path of names of the node's object ("MainMenu/ConnectButton");
    // empty for the application and the window.
    std::string path;
    AccessibleStates states;
    uint32_t actions = 0;
    // A live region: a change of its text is announced.
    bool live = false;
    // On the 1080 x 1920 canvas, y up.
    RectTransform::Rect rect{0.0f, 0.0f, RectTransform::kCanvasWidth, RectTransform::kCanvasHeight};

    bool Offers(AccessibleAction action) const {
        return (actions & static_cast<uint32_t>(action)) != 0;
    }
};

}  // namespace rt
