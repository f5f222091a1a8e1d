#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/ui/AccessibleIds.h"
#include "runtime/ui/AccessibleNode.h"

namespace rt {

class GameObject;

// A picture of what a screen reader can find on the screen now: the
// application, its window, and under it every shown control and text of
// the world, in hierarchy order. While a dialog is open only it and what
// lies under it are in the tree (it is modal). Inactive objects and those
// an Accessible hides are left out. The nodes are plain values; the tree
// can be read on any thread once built.
class AccessibleTree {
public:
    // Builds the tree of the current world (only the application and the
    // window when there is none). Main thread.
    static AccessibleTree Build(AccessibleIds& ids, const std::string& appName);

    // The root (the application) first, then every node before its children.
    const std::vector<AccessibleNode>& Nodes() const { return m_nodes; }
    const AccessibleNode* Find(uint64_t id) const;
    // The nodes of the objects at this path (rows of a list share one).
    std::vector<const AccessibleNode*> AtPath(const std::string& path) const;
    // The focused node's id, or kRootId when no node has the focus.
    uint64_t FocusedId() const { return m_focused; }

    // The object of a node while it lives. Main thread only.
    rt::GameObject* ObjectOf(uint64_t id) const;

private:
    struct Builder;

    std::vector<AccessibleNode> m_nodes;
    std::unordered_map<uint64_t, size_t> m_index;
    std::vector<Ref<rt::GameObject>> m_objects;
    uint64_t m_focused = AccessibleNode::kRootId;
};

}  // namespace rt
