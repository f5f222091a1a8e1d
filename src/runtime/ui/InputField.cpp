#include "runtime/ui/InputField.h"

#include "runtime/core/World.h"

namespace rt {

namespace {
// Cuts at a code point boundary so that a limit never splits a character.
std::string Limit(std::string text, int limit) {
    if (limit <= 0)
        return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}
}  // namespace

void InputField::SetText(std::string text) {
    text = Limit(std::move(text), m_characterLimit);
    if (text == m_text)
        return;
    m_text = std::move(text);
    World::NoteRedraw();
    onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    m_text = Limit(std::move(text), m_characterLimit);
    World::NoteRedraw();
}

void InputField::SetTextColor(const Color& color) {
    m_textColor = color;
    World::NoteRedraw();
}

void InputField::EndEdit() {
    onEndEdit.Invoke(m_text);
}

}  // namespace rt
