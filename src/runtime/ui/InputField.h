#pragma once

#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"

namespace rt {

// An editable one-line text widget; typed text and scenarios come in
// through SetText (which raises onValueChanged) and EndEdit.
class InputField : public Component {
public:
    Delegate<const std::string&> onValueChanged;
    Delegate<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    // Changes the text without raising onValueChanged.
    void SetTextWithoutNotify(std::string text);
    void EndEdit();
    const std::string& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(std::string placeholder) { m_placeholder = std::move(placeholder); }
    // Characters (code points) accepted; 0 means no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }
    // The text's colour; the placeholder is drawn in it at half its alpha.
    const Color& TextColor() const { return m_textColor; }
    void SetTextColor(const Color& color);

private:
    std::string m_text;
    std::string m_placeholder;
    int m_characterLimit = 0;
    Color m_textColor{0.1f, 0.1f, 0.1f, 1.0f};
};

}  // namespace rt
