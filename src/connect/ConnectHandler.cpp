#include "connect/ConnectHandler.h"

namespace velmora {

void ConnectHandler::Awake() {
    RegisterMessage("ConnectedInComplete", [this](const std::string&) { ConnectedInComplete(); });
    RegisterMessage("UnconnectOutComplete", [this](const std::string&) { UnconnectOutComplete(); });
    RegisterMessage("UnconnectInComplete", [this](const std::string&) { UnconnectInComplete(); });
    RegisterMessage("ConnectedOutComplete", [this](const std::string&) { ConnectedOutComplete(); });
}

void ConnectHandler::ConnectedInComplete() {
    OnAnimationEvent.Invoke(1);
}

void ConnectHandler::UnconnectOutComplete() {
    OnAnimationEvent.Invoke(2);
}

void ConnectHandler::UnconnectInComplete() {
    OnAnimationEvent.Invoke(3);
}

void ConnectHandler::ConnectedOutComplete() {
    OnAnimationEvent.Invoke(4);
}

}  // namespace velmora
