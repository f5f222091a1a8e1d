#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"

namespace rt {

// An editable one-line text widget with a caret and a selection; typed
// text comes in through Insert, scenarios and code set it whole through
// SetText (both raise onValueChanged when the text changes).
//
// The caret and the selection's other end (the anchor) are byte offsets
// into the text, always at code point boundaries; they are equal when
// nothing is selected. Setting the text whole puts the caret at its end.
class InputField : public Component {
public:
    Delegate<const std::string&> onValueChanged;
    Delegate<const std::string&> onEndEdit;
    // Raised by Enter while the field is edited, before the editing ends.
    Delegate<const std::string&> onSubmit;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    // Changes the text without raising onValueChanged.
    void SetTextWithoutNotify(std::string text);
    void EndEdit();
    void Submit();

    size_t Caret() const { return m_caret; }
    size_t Anchor() const { return m_anchor; }
    bool HasSelection() const { return m_caret != m_anchor; }
    enum class CaretMove { Left, Right, Start, End };
    enum class Extend { No, Yes };
    // Returns whether the caret or the selection changed.
    bool MoveCaret(CaretMove move, Extend extend);
    bool SelectAll();
    // Replaces the selection (or inserts at the caret) with as much of the
    // text as the character limit leaves room for; the caret follows it.
    bool Insert(std::string_view typed);
    enum class Span { Character, Word };
    // Deletes the selection, or the character or word before the caret.
    bool DeleteBackward(Span span);
    const std::string& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(std::string placeholder) { m_placeholder = std::move(placeholder); }
    // Characters (code points) accepted; 0 means no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }
    // The text's colour; the placeholder is drawn in it at half its alpha.
    const Color& TextColor() const { return m_textColor; }
    void SetTextColor(const Color& color);

private:
    void Replace(size_t from, size_t to, std::string_view with);

    std::string m_text;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    std::string m_placeholder;
    int m_characterLimit = 0;
    Color m_textColor{0.1f, 0.1f, 0.1f, 1.0f};
};

}  // namespace rt
