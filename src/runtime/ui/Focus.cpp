/*
 * Decides which control the keyboard acts on, turns keys into moves, presses and edits, and keeps
 * the stack of open dialogs. The list of controls is collected from the hierarchy each time it is
 * needed, and the focused control is checked again whenever it is asked for. Its last canvas
 * rectangle is remembered with it, so that a neighbour can take over when it hides. A dialog joins
 * the stack when it opens but gets the focus later, in Settle, which Current and Editing run
 * before they answer.
 */
#include "runtime/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Input.h"
#include "runtime/ui/ScrollRect.h"

namespace rt {

namespace {

using Rect = RectTransform::Rect;

// A usable Button wins over an InputField on the same object; a button that is disabled or not
// focusable lets the field through.
Component* ControlOn(const GameObject& object) {
    if (auto* button = object.GetComponent<Button>();
        button && button->IsActiveAndEnabled() && button->Interactable() && button->Focusable())
        return button;
    auto* field = object.GetComponent<InputField>();
    return field && field->IsActiveAndEnabled() ? field : nullptr;
}

// An inactive or dying object cuts off its whole subtree, so nothing below it is visited.
void Collect(const GameObject& object, std::vector<Component*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyPending())
        return;
    if (Component* control = ControlOn(object))
        out.push_back(control);
    for (const GameObject* child : object.Children())
        Collect(*child, out);
}

// Comparing with ControlOn's answer also rejects a field that shares its object with a usable
// button, as Collect would list only the button.
bool IsLiveControl(const Component* component) {
    return component && ControlOn(component->GameObject()) == component &&
           Dialog::Reaches(component->GameObject());
}

std::optional<Rect> PlaceOf(const Component* control) {
    if (!control)
        return std::nullopt;
    auto* rect = control->GameObject().GetComponent<RectTransform>();
    if (!rect)
        return std::nullopt;
    return rect->CanvasRect();
}

glm::vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// How far apart two intervals are; 0 when they overlap.
float Apart(float aLow, float aHigh, float bLow, float bHigh) {
    // Intervals 0..10 and 14..20 are 14 - 10 = 4 apart; the other difference, 0 - 20, is negative
    // and loses to it.
    return std::max({0.0f, bLow - aHigh, aLow - bHigh});
}

// The nearest control to a canvas point: the one whose rectangle holds it,
// else the one whose centre is closest.
Component* NearestTo(glm::vec2 point, const std::vector<Component*>& controls) {
    Component* nearest = nullptr;
    bool holds = false;
    float distance = std::numeric_limits<float>::max();
    for (Component* control : controls) {
        std::optional<Rect> place = PlaceOf(control);
        if (!place)
            continue;
        bool inside = place->Contains(point);
        float d = glm::length(Centre(*place) - point);
        // The first rectangle that holds the point beats any centre seen so far. From then on a
        // control that does not hold it fails both tests, and among those that do the closer
        // centre wins.
        if ((inside && !holds) || (inside == holds && d < distance)) {
            nearest = control;
            holds = inside;
            distance = d;
        }
    }
    return nearest;
}

// Finds the innermost active ScrollRect, starting above the control's own object.
ScrollRect* ScrollHolding(const Component& control) {
    for (const GameObject* at = control.GameObject().Parent(); at; at = at->Parent())
        if (auto* scroll = at->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}

// Unlike Dialog::Holds, this does not count the ancestor itself as being under it.
bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = object.Parent(); at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

}  // namespace

Focus& Focus::Instance() {
    static Focus focus;
    return focus;
}

std::vector<Component*> Focus::Controls() {
    std::vector<Component*> controls;
    if (!World::Exists())
        return controls;
    if (Dialog* top = Instance().TopDialog()) {
        Collect(top->GameObject(), controls);
        return controls;
    }
    for (const GameObject* root : World::Current().RootObjects())
        Collect(*root, controls);
    return controls;
}

Dialog* Focus::TopDialog() {
    // Destroyed and inactive dialogs are dropped first, so the back of the list is the latest
    // opened one that is still open.
    std::erase_if(m_dialogs, [](const Ref<Dialog>& d) { return !d || !d->IsActiveAndEnabled(); });
    return m_dialogs.empty() ? nullptr : m_dialogs.back().Get();
}

void Focus::Settle() {
    // A dialog that has closed or is no longer on top by now loses its turn, since m_entering is
    // cleared either way.
    if (Dialog* entering = m_entering.Get(); entering && entering == TopDialog())
        Enter(*entering);
    m_entering = nullptr;
}

Component* Focus::Current() {
    Settle();
    Component* focused = m_focus.control.Get();
    if (IsLiveControl(focused)) {
        // Refreshed on each call while the control is live, so that its last known place is still
        // there once it hides.
        m_focus.place = PlaceOf(focused);
        return focused;
    }
    // A hidden control may have been swapped for another; a destroyed one
    // went with its screen.
    if (!focused || !m_focus.place)
        return nullptr;
    // A control that now stands where the focused one stood takes over,
    // else the nearest one (a sign-in button that hid itself after use).
    Component* heir = NearestTo(Centre(*m_focus.place), Controls());
    // Going through Set means that an input field taking over starts being edited. With no heir
    // the old mark is kept, and a later call can try again.
    if (heir)
        Set(heir);
    return heir;
}

InputField* Focus::Editing() {
    Settle();
    InputField* field = m_editing.Get();
    // A field hidden while it was being edited has its editing ended here, the next time anyone
    // asks.
    if (field && !field->IsActiveAndEnabled()) {
        StopEditing();
        return nullptr;
    }
    return field;
}

void Focus::Set(Component* control) {
    auto* field = dynamic_cast<InputField*>(control);
    // Setting the field that is already being edited leaves its editing running instead of ending
    // and restarting it.
    if (m_editing.Get() != field)
        StopEditing();
    m_focus = {control, PlaceOf(control)};
    m_editing = field;
    m_entering = nullptr;
    World::NoteRedraw();
}

void Focus::StopEditing() {
    if (InputField* field = m_editing.Get()) {
        // Cleared before EndEdit, so that a call back into Focus from the field finds nothing
        // being edited and cannot end it twice.
        m_editing = nullptr;
        field->EndEdit();
    }
}

void Focus::PointerPressed(InputField* field) {
    m_keyboardUser = false;
    // A null field clears the focus and ends any editing.
    Set(field);
}

void Focus::Opened(Dialog& dialog) {
    // A dialog still waiting to enter takes its focus first, so that the mark saved next points
    // into it and not at an empty focus.
    Settle();
    dialog.m_returnTo = m_focus;
    // A dialog opened again moves to the top instead of being listed twice.
    std::erase_if(m_dialogs, [&](const Ref<Dialog>& d) { return d.Get() == &dialog; });
    m_dialogs.emplace_back(dialog);
    StopEditing();
    m_focus = {};
    // Its controls wake after it: the entry waits for them.
    m_entering = dialog;
    World::NoteRedraw();
}

void Focus::Enter(Dialog& dialog) {
    m_entering = nullptr;
    Component* initial = dialog.initialFocus.Get();
    // A named control takes the focus even from a pointer user; only the fallback to the first
    // control depends on the keyboard being in use.
    if (IsLiveControl(initial) && dialog.Holds(initial->GameObject())) {
        Set(initial);
        return;
    }
    if (!m_keyboardUser)
        return;
    // Settle has checked that this dialog is on top, so the list holds only controls under it.
    std::vector<Component*> controls = Controls();
    if (!controls.empty())
        Set(controls.front());
}

void Focus::Closed(Dialog& dialog) {
    auto it = std::find_if(m_dialogs.begin(), m_dialogs.end(),
                           [&](const Ref<Dialog>& d) { return d.Get() == &dialog; });
    if (it == m_dialogs.end())
        return;
    bool wasTop = it + 1 == m_dialogs.end();
    // A dialog opened over this one gives the focus back past it.
    for (auto above = it + 1; above != m_dialogs.end(); ++above) {
        if (!*above)
            continue;
        // Say B was opened over A and A closes first. B's mark points into A or is empty, so it
        // takes over A's own mark, and closing B later returns the focus to where it was before A.
        const FocusMark& mark = (*above)->m_returnTo;
        Component* back = mark.control.Get();
        bool empty = !back && !mark.place;
        if (empty || (back && dialog.Holds(back->GameObject())))
            (*above)->m_returnTo = dialog.m_returnTo;
    }
    // Must come before the IsLiveControl calls below: they ask the top dialog what input may
    // reach, and this one would still block everything behind it.
    m_dialogs.erase(it);
    if (m_entering.Get() == &dialog)
        m_entering = nullptr;
    if (!wasTop)
        return;
    Component* focused = m_focus.control.Get();
    // A focus already moved to a live control outside the dialog is left where it is.
    if (focused && !dialog.Holds(focused->GameObject()) && IsLiveControl(focused))
        return;
    FocusMark back = dialog.m_returnTo;
    StopEditing();
    if (IsLiveControl(back.control.Get()))
        Set(back.control.Get());
    else
        m_focus = back;  // followed to its heir when next asked for
    World::NoteRedraw();
}

bool Focus::Press(Key key, KeyMods mods) {
    // Settled first: a dialog opened under the pointer gets no focus from this key.
    Component* focused = Current();
    m_keyboardUser = true;
    // The edited field gets the key first; what Edit declines goes on to the switch.
    InputField* editing = Editing();
    if (editing && Edit(*editing, key, mods))
        return true;
    auto* button = dynamic_cast<Button*>(focused);
    switch (key) {
        case Key::Tab:
            return MoveInOrder(mods.shift ? -1 : 1, true);
        case Key::Enter:
            // The field keeps the focus unless a handler moves it, so a second Enter reaches the
            // branch below and edits it again.
            if (editing) {
                editing->Submit();
                StopEditing();
                return true;
            }
            // On a field no longer edited, Enter edits it again.
            if (auto* field = dynamic_cast<InputField*>(focused)) {
                Set(field);
                return true;
            }
            return button && button->Press();
        case Key::Space:
            // Declined while a field is edited; the space character (0x20) gets into the text
            // through Type.
            return !editing && button && button->Press();
        case Key::Escape: {
            if (editing && !editing->GetText().empty()) {
                editing->SetText("");
                return true;
            }
            Dialog* top = TopDialog();
            // With a dialog open the same key ends the editing and goes on to the cancel button.
            // With none it stops here, and Input::Back waits for the next Escape.
            if (editing) {
                StopEditing();
                if (!top)
                    return true;
            }
            if (!top) {
                Input::Back().Invoke();
                return true;
            }
            // Only a button of the dialog itself: Escape must not reach behind it.
            if (Button* cancel = top->cancelButton.Get();
                cancel && top->Holds(cancel->GameObject()))
                cancel->Press();
            // The key counts as taken even when the dialog has no cancel button.
            return true;
        }
        // These two have a meaning only inside Edit, which has already had its chance.
        case Key::Backspace:
        case Key::A:
            return false;
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            return MoveToward(key);
        case Key::Home:
        case Key::End:
            return MoveToEnd(key == Key::End);
        case Key::PageUp:
        case Key::PageDown:
            return MoveByPage(key == Key::PageDown);
    }
    return false;
}

// The keys a text field keeps; Up, Down, Tab, Enter and Escape go on.
bool Focus::Edit(InputField& field, Key key, KeyMods mods) {
    using Move = InputField::CaretMove;
    const auto extend = mods.shift ? InputField::Extend::Yes : InputField::Extend::No;
    switch (key) {
        case Key::Left:
            field.MoveCaret(Move::Left, extend);
            return true;
        case Key::Right:
            field.MoveCaret(Move::Right, extend);
            return true;
        case Key::Home:
            field.MoveCaret(Move::Start, extend);
            return true;
        case Key::End:
            field.MoveCaret(Move::End, extend);
            return true;
        case Key::Backspace:
            // If the field answers false, the key goes on to the switch in Press, which declines
            // it as well.
            return field.DeleteBackward(mods.ctrl ? InputField::Span::Word
                                                  : InputField::Span::Character);
        case Key::A:
            return mods.ctrl && field.SelectAll();
        default:
            return false;
    }
}

bool Focus::Type(std::string_view utf8) {
    InputField* field = Editing();
    if (!field)
        return false;
    std::string typed;
    // The unsigned cast matters where char is signed: bytes of multi-byte UTF-8 characters are
    // 0x80 or above and would compare as negative. So 0xC3 0xA9, one accented letter, passes,
    // while a tab (0x09) is dropped.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            typed += c;
    if (typed.empty())
        return false;
    return field->Insert(typed);
}

bool Focus::MoveInOrder(int step, bool wrap) {
    std::vector<Component*> controls = Controls();
    if (controls.empty()) {
        // Read before Set wipes both, so that clearing counts as a change only when there was
        // something to clear.
        bool had = m_focus.control || m_editing;
        Set(nullptr);
        return had;
    }
    int count = static_cast<int>(controls.size());
    auto at = std::find(controls.begin(), controls.end(), Current());
    int next = 0;
    // With no focused control in the list, a forward step starts at the first control and a
    // backward one at the last.
    if (at == controls.end()) {
        next = step > 0 ? 0 : count - 1;
    } else {
        next = static_cast<int>(at - controls.begin()) + step;
        if (next < 0 || next >= count) {
            if (!wrap)
                return false;
            // Adding count keeps the remainder from going negative: with 4 controls, -1 becomes 3
            // and 4 becomes 0.
            next = (next + count) % count;
        }
    }
    Set(controls[next]);
    return true;
}

bool Focus::MoveToward(Key arrow) {
    Component* focused = Current();
    bool forward = arrow == Key::Down || arrow == Key::Right;
    std::optional<Rect> from = PlaceOf(focused);
    // Without a rectangle to measure from, the arrow becomes a step in hierarchy order that stops
    // at either end.
    if (!focused || !from)
        return MoveInOrder(forward ? 1 : -1, false);
    bool vertical = arrow == Key::Up || arrow == Key::Down;
    // The canvas has y up: Down goes to smaller y.
    float sign = arrow == Key::Up || arrow == Key::Right ? 1.0f : -1.0f;
    // For Up and Down the travel axis is y and the side axis x; for Left and Right they swap, so
    // the scoring below is written once for all four.
    auto along = [&](const Rect& r, float& low, float& high) {
        low = vertical ? r.y : r.x;
        high = low + (vertical ? r.height : r.width);
    };
    auto across = [&](const Rect& r, float& low, float& high) {
        low = vertical ? r.x : r.y;
        high = low + (vertical ? r.width : r.height);
    };
    float fromLow, fromHigh, fromSideLow, fromSideHigh;
    along(*from, fromLow, fromHigh);
    across(*from, fromSideLow, fromSideHigh);
    glm::vec2 fromCentre = Centre(*from);

    Component* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Component* control : Controls()) {
        std::optional<Rect> place = PlaceOf(control);
        if (control == focused || !place)
            continue;
        float low, high, sideLow, sideHigh;
        along(*place, low, high);
        across(*place, sideLow, sideHigh);
        // Only what begins beyond the focused control's middle lies that way.
        float middle = vertical ? fromCentre.y : fromCentre.x;
        // Going Down from a control at y 100..140, whose middle is 120, one at 50..90 qualifies
        // because 90 is below 120, while one at 110..150 is passed over.
        if (sign > 0 ? low <= middle : high >= middle)
            continue;
        glm::vec2 offset = Centre(*place) - fromCentre;
        float gap = std::max(0.0f, sign > 0 ? low - fromHigh : fromLow - high);
        float aside = Apart(fromSideLow, fromSideHigh, sideLow, sideHigh);
        float offCentre = std::abs(vertical ? offset.x : offset.y);
        // In line first, then near; the centres settle ties.
        float score = gap + 2.0f * aside + 0.01f * offCentre;
        // A control 30 away and in line scores 30 and beats one 10 away but 15 to the side, at 10
        // + 2 * 15 = 40 or a little more. On equal scores the earlier one in hierarchy order
        // stays.
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (!best)
        return false;
    Set(best);
    return true;
}

bool Focus::MoveToEnd(bool last) {
    std::vector<Component*> controls = Controls();
    if (controls.empty())
        return false;
    if (Component* focused = Current()) {
        std::vector<Component*> siblings;
        for (Component* control : controls)
            if (control->GameObject().Parent() == focused->GameObject().Parent())
                siblings.push_back(control);
        // A focused control with no sibling controls would leave the key nowhere to go, so the
        // whole list is used instead.
        if (siblings.size() >= 2)
            controls = siblings;
    }
    Component* target = last ? controls.back() : controls.front();
    if (target == Current())
        return false;
    Set(target);
    return true;
}

bool Focus::MoveByPage(bool down) {
    Component* focused = Current();
    ScrollRect* scroll = focused ? ScrollHolding(*focused) : nullptr;
    std::optional<Rect> from = PlaceOf(focused);
    if (!scroll || !from)
        return false;
    const GameObject& view = scroll->GameObject();
    std::vector<Component*> inside;
    for (Component* control : Controls())
        if (IsUnder(control->GameObject(), view))
            inside.push_back(control);
    // A page keeps a strip of the last one in view, for the eye to follow.
    const float page = scroll->ViewHeight() * 0.85f;
    const float before = scroll->Position();
    // The list may stop short at an end, so the distance is measured from its position and not
    // assumed to be a full page.
    scroll->ScrollBy(down ? page : -page);
    const float moved = scroll->Position() - before;
    // The canvas has y up; the content moved up by `moved`. The control a
    // page away now stands where the focused one stood, or short of it at
    // an end of the list.
    glm::vec2 target = Centre(*from) + glm::vec2{0.0f, (down ? -page : page) + moved};
    // With a view 200 high, a page is 170. Page Down that scrolls fully puts the target at the old
    // centre (-170 + 170 = 0); with only 50 left to scroll it lies 120 below. The centre was read
    // before the scroll, while NearestTo reads the controls' places after it.
    Component* next = NearestTo(target, inside);
    // With no other control to go to, the key still counts as taken if the list scrolled.
    if (!next || next == focused)
        return moved != 0.0f;
    Set(next);
    return true;
}

}  // namespace rt
