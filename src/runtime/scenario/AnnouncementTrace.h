#pragma once

#include "runtime/ui/AccessibilityListener.h"

namespace rt {

// Writes each announcement of the accessibility tree to the trace, as kind
// "announce" with the text and the path of the live region, for as long as
// it lives.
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
