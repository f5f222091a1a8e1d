/*
 * Keeps the alpha within 0..1 and requests a redraw when it really changes.
 */
#include "runtime/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "runtime/Debug.h"
#include "runtime/World.h"

namespace rt {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping would let NaN through, and it would then multiply into every widget below.
    if (std::isnan(alpha)) {
        Debug::LogError("CanvasGroup.SetAlpha: not a number; alpha stays " +
                        std::to_string(m_alpha));
        return;
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    if (World::Exists())
        World::Current().RequestRedraw();
}

}  // namespace rt
