#include "connect/ConnectTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"

namespace velmora {

namespace {
// Frame steps add up to whole seconds only within rounding.
constexpr double kTolerance = 1e-6;
}  // namespace

void ConnectTimer::Start() {
    connectCtrl->OnStateChanged += rt::Bind(this, &ConnectTimer::OnConnectStateChanged);
    OnConnectStateChanged();
}

void ConnectTimer::OnConnectStateChanged() {
    bool connected = connectCtrl->State() == ConnectState::Collected;
    if (connected && !m_running)
        m_since = rt::Time::RunningTimeExact();
    m_running = connected;
    timerTxt->GameObject().SetActive(connected);
    if (connected)
        Show();
}

void ConnectTimer::Update() {
    if (!m_running)
        return;
    Show();
    // An idle loop sleeps until then, so the text turns over on its second.
    rt::World::WakeBy(m_since + static_cast<double>(m_shownSeconds + 1));
}

void ConnectTimer::Show() {
    double elapsed = std::max(0.0, rt::Time::RunningTimeExact() - m_since);
    auto seconds = static_cast<int64_t>(std::floor(elapsed + kTolerance));
    // The text changes once a second, not every frame.
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    timerTxt->SetText(Format(seconds));
}

std::string ConnectTimer::Format(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace velmora
