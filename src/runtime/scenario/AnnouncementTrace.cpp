#include "runtime/scenario/AnnouncementTrace.h"

#include "runtime/ui/Accessibility.h"

namespace rt {

AnnouncementTrace::AnnouncementTrace() {
    Accessibility::Instance().AddListener(*this);
}

AnnouncementTrace::~AnnouncementTrace() {
    Accessibility::Instance().RemoveListener(*this);
}

void AnnouncementTrace::OnTree(const std::shared_ptr<const AccessibleTree>& /*tree*/,
                               const std::vector<AccessibleEvent>& /*changes*/) {
    // The tree traces its announcements itself; being told is all it takes.
}

}  // namespace rt
