#pragma once

#include <memory>
#include <vector>

#include "runtime/ui/AccessibleEvent.h"
#include "runtime/ui/AccessibleTree.h"

namespace rt {

// A client of the accessibility tree (a screen reader's bus, a trace).
// Called on the main thread.
class AccessibilityListener {
public:
    virtual ~AccessibilityListener() = default;

    // Whether it wants the tree now. While no listener wants it the tree is
    // not built at all; when one starts wanting it again, its first tree
    // comes without changes.
    virtual bool Listening() const { return true; }
    // After a frame: the tree as the frame left it and what changed since
    // the tree before (nothing on the first one).
    virtual void OnTree(const std::shared_ptr<const AccessibleTree>& tree,
                        const std::vector<AccessibleEvent>& changes) = 0;
};

}  // namespace rt
