/*
 * Turns the state of the screen at each frame's end into a tree and a list of changes for the
 * listeners, and carries out the actions clients have asked for. Request only queues, under a
 * mutex; EndFrame takes the queue, performs it against one snapshot, then builds a second
 * snapshot, compares it with the last one and passes both on. The last tree and the texts already
 * announced are kept between frames and dropped when nobody listens. Everything but the request
 * queue is used without a lock.
 */
#include "runtime/ui/Accessibility.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"

namespace rt {

namespace {

AccessibleEvent MakeEvent(AccessibleEvent::Kind kind, uint64_t id) {
    AccessibleEvent event;
    event.kind = kind;
    event.id = id;
    return event;
}

void CompareChildren(const AccessibleNode& before, const AccessibleNode& after,
                     std::vector<AccessibleEvent>& out) {
    // Only membership is reported: children that merely change places, such as 1, 2 becoming 2, 1,
    // pass this test but produce no event below.
    if (before.children == after.children)
        return;
    auto has = [](const std::vector<uint64_t>& ids, uint64_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Removals run from the back, with indexes of the old list, so a client can apply them in
    // turn. From a, b, c to b they are c at 2, then a at 0; removing a first would shift c to 1.
    for (size_t i = before.children.size(); i-- > 0;)
        if (!has(after.children, before.children[i])) {
            AccessibleEvent event = MakeEvent(AccessibleEvent::Kind::ChildRemoved, after.id);
            event.child = before.children[i];
            event.index = static_cast<int>(i);
            out.push_back(std::move(event));
        }
    // Additions run forwards with indexes of the new list: from b to b, d, e they are d at 1, then
    // e at 2.
    for (size_t i = 0; i < after.children.size(); ++i)
        if (!has(before.children, after.children[i])) {
            AccessibleEvent event = MakeEvent(AccessibleEvent::Kind::ChildAdded, after.id);
            event.child = after.children[i];
            event.index = static_cast<int>(i);
            out.push_back(std::move(event));
        }
}

AccessibleEvent Announcement(const AccessibleNode& node) {
    AccessibleEvent event = MakeEvent(AccessibleEvent::Kind::Announcement, node.id);
    event.text = node.text;
    event.path = node.path;
    return event;
}

}  // namespace

Accessibility& Accessibility::Instance() {
    static Accessibility accessibility;
    return accessibility;
}

void Accessibility::AddListener(AccessibilityListener& listener) {
    // Adding a listener twice keeps one entry, so it is told once a frame.
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
    // A frame-end step that is already set is left alone, so later listeners do not replace it.
    if (World::Exists() && !World::Current().HasFrameEndStep())
        World::Current().SetFrameEndStep([] { Instance().EndFrame(); });
}

void Accessibility::RemoveListener(AccessibilityListener& listener) {
    std::erase(m_listeners, &listener);
    // Without the reset, a listener added later could be handed changes against a tree from long
    // before.
    if (m_listeners.empty())
        m_last.reset();
}

void Accessibility::Request(uint64_t id, AccessibleAction action, std::string text) {
    // Only the queue is touched here, because the caller may be on another thread; the node is
    // looked up later on the main thread.
    std::lock_guard lock(m_requestsMutex);
    m_requests.push_back({id, action, std::move(text)});
}

bool Accessibility::HasRequests() const {
    std::lock_guard lock(m_requestsMutex);
    return !m_requests.empty();
}

void Accessibility::EndFrame() {
    std::vector<PendingAction> requests;
    {
        // The queue is moved out and the lock released before anything is performed. An action may
        // run app code that calls Request again, which would deadlock on a held mutex; such a
        // request waits for the next frame.
        std::lock_guard lock(m_requestsMutex);
        requests = std::exchange(m_requests, {});
    }
    bool listening = std::any_of(m_listeners.begin(), m_listeners.end(),
                                 [](const AccessibilityListener* l) { return l->Listening(); });
    // Forgetting the tree and the spoken texts means that a client that starts listening later
    // gets a first tree without comparisons and hears the live regions afresh.
    if (!listening && requests.empty()) {
        m_last.reset();
        m_spoken.clear();
        return;
    }
    if (!requests.empty()) {
        // Requests are carried out even when nobody listens. One snapshot serves them all.
        AccessibleTree now = Snapshot();
        for (const PendingAction& request : requests)
            Perform(now, request.id, request.action, request.text);
    }
    if (!listening)
        return;
    // Built after the actions, so listeners see their effects at the end of this same frame.
    auto tree = std::make_shared<const AccessibleTree>(Snapshot());
    std::vector<AccessibleEvent> changes;
    if (m_last)
        changes = Compare(*m_last, *tree);
    m_last = tree;
    Announce(*tree, changes);
    // A listener may remove itself (its client went) while it is told.
    std::vector<AccessibilityListener*> listeners = m_listeners;
    // The loop walks a copy, and each entry is checked against the live list, so a listener
    // removed by an earlier one is not called. The local `tree` keeps the tree alive even if a
    // removal resets m_last.
    for (AccessibilityListener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end() &&
            listener->Listening())
            listener->OnTree(tree, changes);
}

void Accessibility::Announce(const AccessibleTree& tree, std::vector<AccessibleEvent>& out) {
    for (const AccessibleNode& node : tree.Nodes()) {
        if (!node.live || node.text.empty())
            continue;
        // One lookup tells a first showing from a known region. A new "Saved" is announced, the
        // same text in the next frame is skipped, and "Failed" after it is announced and stored.
        auto [spoken, first] = m_spoken.try_emplace(node.id, node.text);
        if (!first && spoken->second == node.text)
            continue;
        spoken->second = node.text;
        Trace::Emit("announce", {{"text", node.text}, {"path", node.path}});
        out.push_back(Announcement(node));
    }
}

AccessibleTree Accessibility::Snapshot() {
    // The same m_ids goes into each build, because Compare and queued requests match nodes by id
    // from one tree to the next.
    return AccessibleTree::Build(m_ids, m_appName);
}

bool Accessibility::Perform(uint64_t id, AccessibleAction action, const std::string& text) {
    return Perform(Snapshot(), id, action, text);
}

bool Accessibility::Perform(const AccessibleTree& tree, uint64_t id, AccessibleAction action,
                            const std::string& text) {
    const AccessibleNode* node = tree.Find(id);
    GameObject* object = tree.ObjectOf(id);
    // The tree may predate other actions of the same batch, so activity and dialog reach are asked
    // of the live object: an earlier press may have hidden it or opened a dialog over it.
    if (!node || !object || !node->Offers(action) || !object->ActiveInHierarchy() ||
        !Dialog::Reaches(*object)) {
        Debug::Log("Accessibility: no node " + std::to_string(id) + " to " +
                   std::string(ActionName(action)) + " on the screen now");
        return false;
    }
    switch (action) {
        case AccessibleAction::Press: {
            auto* button = object->GetComponent<Button>();
            return button && button->Press();
        }
        case AccessibleAction::SetText: {
            auto* field = object->GetComponent<InputField>();
            if (!field)
                return false;
            field->SetText(text);
            return true;
        }
        case AccessibleAction::ScrollIntoView: {
            auto* target = object->GetComponent<RectTransform>();
            // The search starts at the parent and stops at the nearest ScrollRect; scroll areas
            // further out are not moved.
            for (GameObject* at = object->Parent(); at && target; at = at->Parent())
                if (auto* scroll = at->GetComponent<ScrollRect>()) {
                    scroll->Reveal(*target);
                    return true;
                }
            return false;
        }
        case AccessibleAction::Focus: {
            Component* control = object->GetComponent<Button>();
            if (!control)
                control = object->GetComponent<InputField>();
            if (!control)
                return false;
            Focus::Instance().Set(control);
            return true;
        }
    }
    return false;
}

std::vector<AccessibleEvent> Accessibility::Compare(const AccessibleTree& before,
                                                    const AccessibleTree& after) {
    std::vector<AccessibleEvent> out;
    for (const AccessibleNode& node : after.Nodes()) {
        const AccessibleNode* old = before.Find(node.id);
        // A node new to the tree gets no events of its own; it is reported as a child added to a
        // parent that was there before.
        if (!old)
            continue;
        CompareChildren(*old, node, out);
        if (old->name != node.name) {
            AccessibleEvent event = MakeEvent(AccessibleEvent::Kind::NameChanged, node.id);
            event.text = node.name;
            event.oldText = old->name;
            out.push_back(std::move(event));
        }
        if (old->text != node.text) {
            AccessibleEvent event = MakeEvent(AccessibleEvent::Kind::TextChanged, node.id);
            event.text = node.text;
            event.oldText = old->text;
            out.push_back(std::move(event));
        }
        // Each state that flipped gives its own event, with `on` holding the new value.
        for (AccessibleState state : kAllAccessibleStates)
            if (old->states.Has(state) != node.states.Has(state)) {
                AccessibleEvent event = MakeEvent(AccessibleEvent::Kind::StateChanged, node.id);
                event.state = state;
                event.on = node.states.Has(state);
                out.push_back(std::move(event));
            }
    }
    // Focus comes last, after the events that introduce new nodes. A move to the root node is not
    // reported.
    if (after.FocusedId() != before.FocusedId() && after.FocusedId() != AccessibleNode::kRootId)
        out.push_back(MakeEvent(AccessibleEvent::Kind::FocusChanged, after.FocusedId()));
    return out;
}

}  // namespace rt
