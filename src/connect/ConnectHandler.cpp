#include "connect/ConnectHandler.h"

namespace velmora {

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
