#include "runtime/ui/AccessibleIds.h"

#include "runtime/core/GameObject.h"

namespace rt {

uint64_t AccessibleIds::IdOf(const GameObject& object) {
    auto [at, added] = m_ids.try_emplace(&object, Entry{object.LivenessToken(), 0});
    if (added || at->second.alive.expired()) {
        at->second = {object.LivenessToken(), m_next++};
        // Forget the objects that went, now and then, not on every look-up.
        if (added && m_ids.size() > 64 && (m_next & 63) == 0)
            std::erase_if(m_ids, [](const auto& entry) { return entry.second.alive.expired(); });
    }
    return at->second.id;
}

}  // namespace rt
