#pragma once

#include "framework/DispatchArgs.h"
#include "runtime/core/Delegate.h"

namespace velmora {

// The argument of "UI_NotNet": what the prompt's retry runs, and what
// closing it runs (may be empty). Observers copy what they keep; the
// argument lives only for the notification.
class NotNetArgs : public DispatchArgs {
public:
    rt::Delegate<> closeAction;
    rt::Delegate<> action;
};

}  // namespace velmora
