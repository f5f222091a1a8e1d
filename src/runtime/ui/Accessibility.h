#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/ui/AccessibilityListener.h"
#include "runtime/ui/AccessibleAction.h"
#include "runtime/ui/AccessibleEvent.h"
#include "runtime/ui/AccessibleIds.h"
#include "runtime/ui/AccessibleTree.h"

namespace rt {

// The screen's accessibility tree, one for the process, and what its
// clients ask of it. At the end of every frame in which a listener listens
// it builds the tree afresh, compares it with the one before and hands both
// the tree and the changes (announcements of live regions among them) to
// the listeners. A live region is announced when its text is new (its
// first showing included); each announcement is traced as "announce".
// With no listener listening a frame's end costs one check.
//
// Actions may be asked for from any thread (a bus's thread); they are done
// on the main thread at the end of the next frame, on the node as that
// frame left it: a node behind a modal dialog, hidden or gone is not
// acted on, and that is logged.
class Accessibility {
public:
    static Accessibility& Instance();

    // The application's and window's name.
    void SetAppName(std::string name) { m_appName = std::move(name); }
    const std::string& AppName() const { return m_appName; }

    // Main thread. Adding a listener makes the current world call EndFrame.
    void AddListener(AccessibilityListener& listener);
    void RemoveListener(AccessibilityListener& listener);

    // Any thread.
    void Request(uint64_t id, AccessibleAction action, std::string text = {});
    bool HasRequests() const;

    // The world's frame-end step.
    void EndFrame();

    // The tree now, built on the spot. Main thread.
    AccessibleTree Snapshot();
    // Does the action on the node of the tree now; returns whether it was
    // done. Main thread.
    bool Perform(uint64_t id, AccessibleAction action, const std::string& text = {});

    // What changed from one tree to the next.
    static std::vector<AccessibleEvent> Compare(const AccessibleTree& before,
                                                const AccessibleTree& after);

private:
    struct PendingAction {
        uint64_t id;
        AccessibleAction action;
        std::string text;
    };
    bool Perform(const AccessibleTree& tree, uint64_t id, AccessibleAction action,
                 const std::string& text);
    // Adds an announcement for each live region whose text is not the one
    // it last had in a tree (hidden behind a dialog and back is no change).
    void Announce(const AccessibleTree& tree, std::vector<AccessibleEvent>& out);

    std::string m_appName = "app";
    std::vector<AccessibilityListener*> m_listeners;
    AccessibleIds m_ids;
    std::shared_ptr<const AccessibleTree> m_last;
    std::unordered_map<uint64_t, std::string> m_spoken;
    mutable std::mutex m_requestsMutex;
    std::vector<PendingAction> m_requests;
};

}  // namespace rt
