/*
 * Holds the back-key delegate, built on the first call.
 */
#include "runtime/ui/Input.h"

namespace rt {

Delegate<>& Input::Back() {
    static Delegate<> back;
    return back;
}

}  // namespace rt
