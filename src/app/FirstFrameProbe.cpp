#include "app/FirstFrameProbe.h"

#include "runtime/Debug.h"
#include "runtime/SceneManager.h"
#include "runtime/Trace.h"

namespace velmora {

void FirstFrameProbe::OnGUI() {
    if (m_seen || rt::SceneManager::ActiveSceneName() != sceneName)
        return;
    m_seen = true;
    using namespace std::chrono;
    const double ms = duration<double, std::milli>(steady_clock::now() - startedAt).count();
    const auto epochNs = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    rt::Trace::Emit("first-frame", {{"scene", sceneName}, {"ms", ms}, {"epochNs", epochNs}});
    rt::Debug::Log("first picture of " + sceneName + " after " + std::to_string(ms) + " ms");
}

}  // namespace velmora
