/*
 * Turns the live object hierarchy into a flat list of accessibility nodes. Build adds the
 * application and the window by hand, then Builder::Visit walks down from the open dialog or the
 * world's roots, deciding for each object whether it becomes a node, passes its children up to the
 * nearest node above, or is skipped with all that lies under it. Nodes, their objects and the id
 * index are filled together by Builder::Add, and the look-ups at the end rely on their positions
 * matching.
 */
#include "runtime/ui/AccessibleTree.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/Accessible.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"

namespace rt {

namespace {

using Rect = RectTransform::Rect;

// A disabled component counts as missing, so an object whose Button is switched off is judged by
// its other widgets.
template <class T>
T* Live(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

// Looks at the object's own flag only; the walks come from above and have already stopped at an
// inactive parent.
bool Shown(const GameObject& object) {
    return object.ActiveSelf() && !object.IsDestroyPending();
}

// Rects that do not meet give a width or height of 0, never a negative one. For example {0, 0,
// 100, 100} and {50, 80, 100, 100} give {50, 80, 50, 20}.
Rect Intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.width, b.x + b.width);
    float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// The words of the shown texts under the object, in hierarchy order.
void CollectWords(const GameObject& object, std::string& words) {
    if (!Shown(object))
        return;
    if (auto* accessible = Live<Accessible>(object); accessible && accessible->hidden)
        return;
    if (auto* text = Live<Text>(object); text && !text->GetText().empty()) {
        if (!words.empty())
            words += ' ';
        words += text->GetText();
    }
    for (const GameObject* child : object.Children())
        CollectWords(*child, words);
}

// Checks the whole chain of parents, unlike Shown, since the mark may sit anywhere in the
// hierarchy. An unset mark counts as not shown.
bool ShownMark(const Ref<GameObject>& mark) {
    GameObject* object = mark.Get();
    return object && object->ActiveInHierarchy();
}

void AddAction(AccessibleNode& node, AccessibleAction action) {
    node.actions |= static_cast<uint32_t>(action);
}

}  // namespace

// The state of one Build: the tree being filled, the source of lasting ids, and the component that
// holds the focus (null when there is none).
struct AccessibleTree::Builder {
    AccessibleTree& tree;
    AccessibleIds& ids;
    Component* focused;

    // What an object inherits from above. It is passed by value, so a change made for one subtree
    // does not reach its siblings.
    struct Context {
        // An index into m_nodes, not a pointer, because the vector may move its nodes as it grows.
        size_t parent;
        bool inList;
        // The view a list scrolls in: what lies outside is not showing.
        std::optional<Rect> clip;
    };

    size_t Add(AccessibleNode node, size_t parent, GameObject* object) {
        node.parent = tree.m_nodes[parent].id;
        tree.m_nodes[parent].children.push_back(node.id);
        // The index entry takes the size before the push, which is the slot the node is about to
        // get. m_nodes and m_objects must grow in step, or ObjectOf would return another node's
        // object.
        tree.m_index[node.id] = tree.m_nodes.size();
        tree.m_nodes.push_back(std::move(node));
        tree.m_objects.emplace_back(object);
        return tree.m_nodes.size() - 1;
    }

    void Visit(GameObject& object, Context context) {
        if (!Shown(object))
            return;
        auto* accessible = Live<Accessible>(object);
        if (accessible && accessible->hidden)
            return;
        auto* rectTransform = object.GetComponent<RectTransform>();
        // Nested masks narrow the view to what all of them let through. This comes before the role
        // is chosen, so a mask on an object that gets no node still clips its children.
        if (Live<RectMask>(object) && rectTransform)
            context.clip = context.clip ? Intersect(*context.clip, rectTransform->CanvasRect())
                                        : rectTransform->CanvasRect();

        auto* dialog = Live<Dialog>(object);
        auto* button = Live<Button>(object);
        auto* field = Live<InputField>(object);
        auto* scroll = Live<ScrollRect>(object);
        auto* text = Live<Text>(object);
        auto* image = Live<Image>(object);

        AccessibleNode node;
        node.id = ids.IdOf(object);
        node.path = object.Path();
        node.rect = rectTransform ? rectTransform->CanvasRect() : tree.m_nodes[context.parent].rect;
        bool folds = false;  // the children are part of this node, not nodes of their own
        Component* control = nullptr;
        // The first match wins, so an object with both a Dialog and a Button is a dialog. An
        // explicit role changes only the role: the actions and states below still come from the
        // widgets.
        if (accessible && accessible->role)
            node.role = *accessible->role;
        else if (dialog)
            node.role = AccessibleRole::Dialog;
        else if (button)
            node.role = context.inList ? AccessibleRole::ListItem : AccessibleRole::Button;
        else if (field)
            node.role = AccessibleRole::EditField;
        else if (scroll)
            node.role = AccessibleRole::List;
        else if (text && !text->GetText().empty())
            node.role =
                accessible && accessible->live ? AccessibleRole::Status : AccessibleRole::Text;
        else if (image && accessible && !accessible->name.empty())
            node.role = AccessibleRole::Image;
        else {
            // Nothing here for a screen reader, so the children are attached to the nearest node
            // above, with this object's clip applied.
            for (GameObject* child : object.Children())
                Visit(*child, context);
            return;
        }

        if (button) {
            control = button;
            folds = true;
            // The button does not become a parent of its texts; their words are joined into its
            // name instead, so texts "Play" and "Now" read as "Play Now".
            CollectWords(object, node.name);
            AddAction(node, AccessibleAction::Press);
            node.states.Set(AccessibleState::Disabled, !button->Interactable());
            node.states.Set(AccessibleState::Focusable, button->Interactable());
        } else if (field) {
            control = field;
            folds = true;
            node.name = field->Placeholder();
            node.text = field->GetText();
            AddAction(node, AccessibleAction::SetText);
            node.states.Set(AccessibleState::Focusable);
        } else if (text && !dialog && !scroll) {
            folds = true;
            node.name = text->GetText();
            node.text = text->GetText();
        }
        if (dialog) {
            node.states.Set(AccessibleState::Modal);
            if (const Text* title = object.GetComponentInChildren<Text>())
                node.name = title->GetText();
        }
        if (accessible) {
            // Comes after the widgets have given their name, so that an explicit one replaces it.
            if (!accessible->name.empty())
                node.name = accessible->name;
            node.live = accessible->live;
            node.states.Set(AccessibleState::Selected, ShownMark(accessible->selectedWhenShown));
            node.states.Set(AccessibleState::Checked, ShownMark(accessible->checkedWhenShown));
        }
        if (control) {
            AddAction(node, AccessibleAction::Focus);
            if (control == focused) {
                node.states.Set(AccessibleState::Focused);
                // Stays kRootId if the focused component is not reached, for instance when it lies
                // outside the open dialog.
                tree.m_focused = node.id;
            }
        }
        if (context.inList)
            AddAction(node, AccessibleAction::ScrollIntoView);
        // A node scrolled out of view stays in the tree without Showing, so that it can still be
        // found and scrolled to.
        Rect seen = context.clip ? Intersect(*context.clip, node.rect) : node.rect;
        node.states.Set(AccessibleState::Showing, seen.width > 0.0f && seen.height > 0.0f);

        size_t added = Add(std::move(node), context.parent, &object);
        if (folds)
            return;
        // Only nodes below a ScrollRect count as being in a list; the list's own node does not,
        // unless it lies in another one.
        Context inner{added, context.inList || scroll != nullptr, context.clip};
        for (GameObject* child : object.Children())
            Visit(*child, inner);
    }
};

AccessibleTree AccessibleTree::Build(AccessibleIds& ids, const std::string& appName) {
    AccessibleTree tree;
    AccessibleNode app;
    app.id = AccessibleNode::kRootId;
    app.role = AccessibleRole::Application;
    app.name = appName;
    app.states.Set(AccessibleState::Showing);
    tree.m_index[app.id] = 0;
    tree.m_nodes.push_back(std::move(app));
    tree.m_objects.emplace_back(nullptr);

    AccessibleNode window;
    window.id = AccessibleNode::kWindowId;
    window.role = AccessibleRole::Window;
    window.name = appName;
    window.states.Set(AccessibleState::Showing);
    // The focus is filled in later, because the window is added even when there is no world to
    // ask.
    Builder builder{tree, ids, nullptr};
    builder.Add(std::move(window), 0, nullptr);
    if (!World::Exists())
        return tree;

    Focus& focus = Focus::Instance();
    builder.focused = focus.Current();
    // Index 1 is the window, added just above; the screen's top nodes go under it.
    Builder::Context top{1, false, std::nullopt};
    // An open dialog is modal: what lies behind it is not there.
    if (Dialog* dialog = focus.TopDialog()) {
        builder.Visit(dialog->GameObject(), top);
        return tree;
    }
    for (GameObject* root : World::Current().RootObjects())
        builder.Visit(*root, top);
    return tree;
}

// The pointer leads into this tree's own nodes, so it must not outlive the tree.
const AccessibleNode* AccessibleTree::Find(uint64_t id) const {
    auto at = m_index.find(id);
    return at == m_index.end() ? nullptr : &m_nodes[at->second];
}

std::vector<const AccessibleNode*> AccessibleTree::AtPath(const std::string& path) const {
    std::vector<const AccessibleNode*> found;
    // The application and the window have empty paths, so an empty path finds nothing.
    for (const AccessibleNode& node : m_nodes)
        if (!node.path.empty() && node.path == path)
            found.push_back(&node);
    return found;
}

// Null for an unknown id, for the application and the window, and for an object that is gone.
GameObject* AccessibleTree::ObjectOf(uint64_t id) const {
    auto at = m_index.find(id);
    return at == m_index.end() ? nullptr : m_objects[at->second].Get();
}

}  // namespace rt
