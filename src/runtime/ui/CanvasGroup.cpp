/*
 * Keeps one alpha per group and multiplies them up the hierarchy whenever an effective value is
 * asked for, so no product is cached.
 */
#include "runtime/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace rt {

void CanvasGroup::SetAlpha(float alpha) {
    // Tested before the clamp, since std::clamp lets a NaN through.
    if (!std::isfinite(alpha)) {
        Debug::LogError("CanvasGroup on '" + GameObject().Name() +
                        "': alpha must be a finite number.");
        return;
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    World::NoteRedraw();
}

float CanvasGroup::EffectiveAlpha(const rt::GameObject& object) {
    float alpha = 1.0f;
    // A group at 0.5 under a parent's group at 0.5 gives 0.25.
    for (const rt::GameObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->Alpha();
    return alpha;
}

}  // namespace rt
