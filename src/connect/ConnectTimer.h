#pragma once

#include <cstdint>
#include <string>

#include "connect/ConnectCtrl.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Text.h"

namespace velmora {

// How long the connection has been up: while the state is Collected the
// timer's object is shown with "HH:MM:SS" counted in running time from the
// moment the state became Collected; in the other states it is hidden. The
// text changes, and so asks for a picture, once a second.
class ConnectTimer : public rt::Component {
public:
    rt::Ref<ConnectCtrl> connectCtrl;
    rt::Ref<rt::Text> timerTxt;  // its object is shown and hidden

    void Start() override;
    void Update() override;

    // "00:00:00"; hours go on past 99.
    static std::string Format(int64_t seconds);

private:
    void OnConnectStateChanged();
    void Show();

    bool m_running = false;
    double m_since = 0.0;
    int64_t m_shownSeconds = -1;  // what the text says
};

}  // namespace velmora
