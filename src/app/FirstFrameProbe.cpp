/*
 * Measures how long a scene takes to its first presented picture and reports it once. OnGUI marks
 * that the scene has drawn, and the next Presented turns that mark into a trace event and a log
 * line, so the two must come in that order.
 */
#include "app/FirstFrameProbe.h"

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Trace.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

void FirstFrameProbe::OnGUI() {
    if (!m_seen && rt::SceneManager::ActiveSceneName() == sceneName)
        m_drawn = true;
}

void FirstFrameProbe::Presented() {
    if (m_seen || !m_drawn)
        return;
    m_seen = true;
    using namespace std::chrono;
    // The steady clock gives the span, since the wall clock can be set while the app starts.
    const double ms = duration<double, std::milli>(steady_clock::now() - startedAt).count();
    const auto epochNs = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    nlohmann::ordered_json event{{"scene", sceneName}, {"ms", ms}, {"epochNs", epochNs}};
    if (toWindow) {
        // With y up, the canvas's top edge is at kCanvasHeight, not at 0.
        const glm::vec2 origin = toWindow({0.0f, rt::RectTransform::kCanvasHeight});
        const glm::vec2 corner = toWindow({rt::RectTransform::kCanvasWidth, 0.0f});
        event["window"] = {{"x", origin.x},
                           {"y", origin.y},
                           {"scale", (corner.x - origin.x) / rt::RectTransform::kCanvasWidth}};
        for (const auto& path : pointsOf) {
            rt::GameObject* object = rt::Find(path);
            auto* rect = object ? object->GetComponent<rt::RectTransform>() : nullptr;
            // A path with no object or no RectTransform is left out of "points".
            if (!rect)
                continue;
            const auto r = rect->CanvasRect();
            const glm::vec2 centre = toWindow({r.x + r.width / 2, r.y + r.height / 2});
            event["points"][path] = {{"x", static_cast<int>(centre.x)},
                                     {"y", static_cast<int>(centre.y)}};
        }
    }
    rt::Trace::Emit("first-frame", std::move(event));
    rt::Debug::Log("first picture of " + sceneName + " presented" + " after " + std::to_string(ms) +
                   " ms");
}

}  // namespace velmora
