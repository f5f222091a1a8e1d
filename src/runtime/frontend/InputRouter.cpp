#include "runtime/frontend/InputRouter.h"

#include "runtime/core/GameObject.h"
#include "runtime/frontend/WidgetLayout.h"
#include "runtime/ui/Input.h"

namespace rt {

namespace {
template <class T>
T* Live(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

Component* Focusable(const GameObject& object) {
    if (Button* button = Live<Button>(object); button && button->Interactable())
        return button;
    return Live<InputField>(object);
}

// Drops the last code point, never half of one.
std::string WithoutLastCharacter(std::string text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
        --end;
    text.resize(end > 0 ? end - 1 : 0);
    return text;
}
}  // namespace

InputRouter::Target InputRouter::TargetAt(glm::vec2 position, const InputScene& scene) {
    if (!scene.layout.Phone().Contains(position))
        return {};
    for (const PixelRect& rect : scene.guiRects)
        if (rect.Contains(position))
            return {};
    GameObject* hit = WidgetLayout::HitTest(scene.widgets, position);
    // A press on a button's label or icon belongs to the button.
    for (GameObject* object = hit; object; object = object->Parent()) {
        if (Button* button = Live<Button>(*object))
            return {button, nullptr};
        if (InputField* field = Live<InputField>(*object))
            return {nullptr, field};
    }
    return {};
}

bool InputRouter::PointerMove(glm::vec2 position, const InputScene& scene) {
    Button* hovered = TargetAt(position, scene).button;
    bool changed = hovered != m_hovered.Get();
    m_hovered = hovered;
    return changed;
}

bool InputRouter::PointerDown(glm::vec2 position, const InputScene& scene) {
    Target target = TargetAt(position, scene);
    bool hadFocus = m_focused || m_editing;
    m_focused = nullptr;
    if (target.field) {
        if (m_editing.Get() != target.field)
            StopEditing();
        m_editing = target.field;
        m_focused = target.field;
        return true;
    }
    StopEditing();
    m_hovered = target.button;
    m_pressed = target.button && target.button->Interactable() ? target.button : nullptr;
    return m_pressed || hadFocus;
}

bool InputRouter::PointerUp(glm::vec2 position, const InputScene& scene) {
    Button* pressed = m_pressed.Get();
    m_pressed = nullptr;
    if (!pressed)
        return false;
    if (TargetAt(position, scene).button == pressed)
        pressed->Press();
    return true;
}

bool InputRouter::PointerLeave() {
    bool changed = m_hovered || m_pressed;
    m_hovered = nullptr;
    m_pressed = nullptr;
    return changed;
}

void InputRouter::MoveFocus(bool backwards, const InputScene& scene) {
    std::vector<Component*> order;
    for (const PlacedWidget& widget : scene.widgets)
        if (Component* focusable = Focusable(*widget.object))
            order.push_back(focusable);
    if (order.empty()) {
        m_focused = nullptr;
        StopEditing();
        return;
    }
    int count = static_cast<int>(order.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (order[i] == m_focused.Get())
            current = i;
    int next =
        current < 0 ? (backwards ? count - 1 : 0) : (current + (backwards ? count - 1 : 1)) % count;
    m_focused = order[next];
    auto* field = dynamic_cast<InputField*>(order[next]);
    if (field != m_editing.Get())
        StopEditing();
    m_editing = field;
}

void InputRouter::StopEditing() {
    if (InputField* field = m_editing.Get()) {
        m_editing = nullptr;
        field->EndEdit();
    }
}

bool InputRouter::Key(SDL_Keycode key, bool shift, bool repeat, const InputScene& scene) {
    switch (key) {
        case SDLK_TAB:
            MoveFocus(shift, scene);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (repeat)
                return false;
            if (m_editing) {
                StopEditing();
                return true;
            }
            if (auto* button = dynamic_cast<Button*>(m_focused.Get()))
                return button->Press();
            return false;
        case SDLK_SPACE:
            if (repeat || m_editing)
                return false;
            if (auto* button = dynamic_cast<Button*>(m_focused.Get()))
                return button->Press();
            return false;
        case SDLK_ESCAPE:
            if (repeat)
                return false;
            if (m_editing) {
                StopEditing();
                return true;
            }
            Input::Back().Invoke();
            return true;
        case SDLK_BACKSPACE:
            if (InputField* field = m_editing.Get();
                field && field->IsActiveAndEnabled() && !field->GetText().empty()) {
                field->SetText(WithoutLastCharacter(field->GetText()));
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool InputRouter::TextTyped(std::string_view utf8) {
    InputField* field = m_editing.Get();
    if (!field)
        return false;
    if (!field->IsActiveAndEnabled()) {
        StopEditing();
        return true;
    }
    std::string typed;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            typed += c;
    if (typed.empty())
        return false;
    field->SetText(field->GetText() + typed);
    return true;
}

Interaction InputRouter::State() const {
    return {m_hovered.Get(), m_pressed.Get(), m_focused.Get(), m_editing.Get()};
}

}  // namespace rt
