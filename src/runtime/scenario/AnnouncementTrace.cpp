#include "runtime/scenario/AnnouncementTrace.h"

#include "runtime/core/Trace.h"
#include "runtime/ui/Accessibility.h"

namespace rt {

AnnouncementTrace::AnnouncementTrace() {
    Accessibility::Instance().AddListener(*this);
}

AnnouncementTrace::~AnnouncementTrace() {
    Accessibility::Instance().RemoveListener(*this);
}

void AnnouncementTrace::OnTree(const std::shared_ptr<const AccessibleTree>& /*tree*/,
                               const std::vector<AccessibleEvent>& changes) {
    for (const AccessibleEvent& change : changes)
        if (change.kind == AccessibleEvent::Kind::Announcement)
            Trace::Emit("announce", {{"text", change.text}, {"path", change.path}});
}

}  // namespace rt
