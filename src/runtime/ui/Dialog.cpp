/*
 * Reports a dialog's opening and closing to Focus, which keeps the stack of open dialogs, and uses
 * the top of that stack to decide which objects input may reach.
 */
#include "runtime/ui/Dialog.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Focus.h"

namespace rt {

void Dialog::OnEnable() {
    Focus::Instance().Opened(*this);
}

void Dialog::OnDisable() {
    Focus::Instance().Closed(*this);
}

Dialog* Dialog::Top() {
    return Focus::Instance().TopDialog();
}

bool Dialog::Reaches(const rt::GameObject& object) {
    const Dialog* top = Top();
    return !top || top->Holds(object);
}

bool Dialog::Holds(const rt::GameObject& object) const {
    for (const rt::GameObject* at = &object; at; at = at->Parent())
        if (at == &GameObject())
            return true;
    return false;
}

}  // namespace rt
