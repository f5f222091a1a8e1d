/*
 * Stores a label's text and style and requests a redraw from the current world, if there is one.
 */
#include "runtime/Text.h"

#include "runtime/World.h"

namespace rt {

namespace {
void Redraw() {
    if (World::Exists())
        World::Current().RequestRedraw();
}
}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again, as a per-frame update might, costs no redraw; the style setters
    // make no such check.
    if (text == m_text)
        return;
    m_text = std::move(text);
    Redraw();
}

void Text::SetFontSize(int size) {
    m_fontSize = size;
    Redraw();
}

void Text::SetColor(const rt::Color& color) {
    m_color = color;
    Redraw();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    Redraw();
}

void Text::SetWrap(bool wrap) {
    m_wrap = wrap;
    Redraw();
}

void Text::SetBold(bool bold) {
    m_bold = bold;
    Redraw();
}

}  // namespace rt
