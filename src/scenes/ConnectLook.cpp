#include "scenes/ConnectLook.h"

#include "scenes/MainMenuTheme.h"

namespace velmora {

void ConnectLook::Start() {
    connectCtrl->OnStateChanged += rt::Bind(this, &ConnectLook::OnStateChanged);
    OnStateChanged();
}

void ConnectLook::OnStateChanged() {
    using T = MainMenuTheme;
    rt::Color text = T::TextPrimary;
    rt::Color light = T::Accent;
    switch (connectCtrl->State()) {
        case ConnectState::Uncollected:
            break;
        case ConnectState::Collecting:
            text = light = T::Connecting;
            break;
        case ConnectState::Collected:
            text = light = T::Connected;
            break;
    }
    status->SetColor(text);
    light.a = glow->Color().a;
    glow->SetColor(light);
}

}  // namespace velmora
