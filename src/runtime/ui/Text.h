/*
 * Holds the state of a text label and hands it out through inline getters. Writes go through
 * setters defined out of line, each of which also notes a redraw with the World, so a new property
 * needs a setter that does the same. The references returned for text and colour show later
 * changes.
 */
#pragma once

#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/Component.h"

namespace rt {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label widget drawn in its object's RectTransform.
class Text : public Component {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    const rt::Color& Color() const { return m_color; }
    void SetColor(const rt::Color& color);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool wrap);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);

private:
    std::string m_text;
    int m_fontSize = 40;
    rt::Color m_color{};
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    bool m_wrap = true;
    bool m_bold = false;
};

}  // namespace rt
