/*
 * Passes each input notification on to the one listener held in a file-wide pointer, and drops it
 * when that pointer is null.
 */
#include "runtime/ui/UserInput.h"

namespace rt {

namespace {
// Not owned: clear it through SetListener before the listener is destroyed.
UserInput::Listener* g_listener = nullptr;
}  // namespace

void UserInput::SetListener(Listener* listener) {
    g_listener = listener;
}

UserInput::Listener* UserInput::CurrentListener() {
    return g_listener;
}

void UserInput::Tapped(const GameObject* control) {
    if (g_listener)
        g_listener->Tapped(control);
}

void UserInput::KeyPressed(Key key, KeyMods mods) {
    if (g_listener)
        g_listener->KeyPressed(key, mods);
}

void UserInput::Typed(const InputField& field) {
    if (g_listener)
        g_listener->Typed(field);
}

}  // namespace rt
