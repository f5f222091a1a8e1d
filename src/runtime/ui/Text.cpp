/*
 * Setters that store one property of a label and then call World::NoteRedraw. Only the text setter
 * compares first, so setting another property to its present value still notes a redraw.
 */
#include "runtime/ui/Text.h"

#include "runtime/core/World.h"

namespace rt {

void Text::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    World::NoteRedraw();
}

void Text::SetFontSize(int size) {
    m_fontSize = size;
    World::NoteRedraw();
}

void Text::SetColor(const rt::Color& color) {
    m_color = color;
    World::NoteRedraw();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    World::NoteRedraw();
}

void Text::SetWrap(bool wrap) {
    m_wrap = wrap;
    World::NoteRedraw();
}

void Text::SetBold(bool bold) {
    m_bold = bold;
    World::NoteRedraw();
}

}  // namespace rt
