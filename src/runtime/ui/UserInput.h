#pragma once

#include "runtime/ui/Key.h"

namespace rt {

class GameObject;
class InputField;

// What a person did to the screen, told as it reaches the app: a tap on a
// control, a tap that took the focus away and reached no control, a key
// for the keyboard focus, text typed into the edited field. Nothing else
// depends on it: input works the same with no listener. One listener at a
// time (a recording); it hears each input before the input acts, except
// typed text, which it hears with the field's new text.
class UserInput {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // `control`: the Button's or InputField's object; null for a tap
        // that reached none but ended the keyboard focus.
        virtual void Tapped(const GameObject* control) = 0;
        virtual void KeyPressed(Key key, KeyMods mods) = 0;
        virtual void Typed(const InputField& field) = 0;
    };

    // Null: nobody listens.
    static void SetListener(Listener* listener);
    static Listener* CurrentListener();

    static void Tapped(const GameObject* control);
    static void KeyPressed(Key key, KeyMods mods);
    static void Typed(const InputField& field);
};

}  // namespace rt
