#pragma once

#include "runtime/ui/AccessibilityListener.h"

namespace rt {

// Keeps the accessibility tree followed for as long as it lives, with no
// screen reader there, so that a scenario's trace holds every announcement
// of a live region ("announce", with its text and path).
class AnnouncementTrace : public AccessibilityListener {
public:
    AnnouncementTrace();
    ~AnnouncementTrace() override;
    AnnouncementTrace(const AnnouncementTrace&) = delete;
    AnnouncementTrace& operator=(const AnnouncementTrace&) = delete;

    void OnTree(const std::shared_ptr<const AccessibleTree>& tree,
                const std::vector<AccessibleEvent>& changes) override;
};

}  // namespace rt
