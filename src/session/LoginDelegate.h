#pragma once

#include "runtime/core/Delegate.h"

namespace velmora {

// The answer to a sign-in request: true when the user is signed in.
using LoginDelegate = rt::Delegate<bool>;

}  // namespace velmora
