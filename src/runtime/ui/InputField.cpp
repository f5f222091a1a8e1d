/*
 * Edits a line of UTF-8 text through byte offsets kept at code point boundaries, while its limit
 * counts code points. Insert and DeleteBackward turn the caret and anchor into a byte range and
 * hand it to Replace, which changes the text, drops the selection and raises onValueChanged last.
 * The two whole-text setters bypass Replace and cut the text to the limit themselves.
 */
#include "runtime/ui/InputField.h"

#include <algorithm>

#include "runtime/core/World.h"

namespace rt {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so a byte that fails this test begins a code
// point.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// The first `count` code points of the text.
std::string_view Head(std::string_view text, size_t count) {
    // Counts the code points begun before i; the cut falls where one more would begin. For "aéb"
    // and a count of 2 that is byte 3, as é takes two bytes.
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(text[i]) && seen++ == count)
            return text.substr(0, i);
    return text;
}

size_t PreviousBoundary(std::string_view text, size_t at) {
    if (at == 0)
        return 0;
    do
        --at;
    while (at > 0 && IsContinuation(text[at]));
    return at;
}

size_t NextBoundary(std::string_view text, size_t at) {
    if (at >= text.size())
        return text.size();
    do
        ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return at;
}

// Where the word before `at` begins: spaces before it are skipped first.
size_t WordStart(std::string_view text, size_t at) {
    // From the end of "one two " (offset 8) the first loop stops at 7 and the second at 4, so the
    // trailing space goes with the word.
    while (at > 0 && text[at - 1] == ' ')
        --at;
    while (at > 0 && text[at - 1] != ' ')
        --at;
    return at;
}

// Cuts at a code point boundary so that a limit never splits a character.
std::string Limit(std::string text, int limit) {
    if (limit <= 0)
        return text;
    text.resize(Head(text, static_cast<size_t>(limit)).size());
    return text;
}
}  // namespace

void InputField::SetText(std::string text) {
    text = Limit(std::move(text), m_characterLimit);
    // The caret goes to the end even when the text turns out equal, which is why that case still
    // asks for a redraw but raises no event.
    m_caret = m_anchor = text.size();
    if (text == m_text) {
        World::NoteRedraw();
        return;
    }
    m_text = std::move(text);
    World::NoteRedraw();
    onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    m_text = Limit(std::move(text), m_characterLimit);
    m_caret = m_anchor = m_text.size();
    World::NoteRedraw();
}

void InputField::SetTextColor(const Color& color) {
    m_textColor = color;
    World::NoteRedraw();
}

void InputField::EndEdit() {
    onEndEdit.Invoke(m_text);
}

void InputField::Submit() {
    onSubmit.Invoke(m_text);
}

bool InputField::MoveCaret(CaretMove move, Extend extend) {
    size_t caret = m_caret;
    if (extend == Extend::No && HasSelection() &&
        (move == CaretMove::Left || move == CaretMove::Right)) {
        // An arrow first collapses the selection to its side.
        caret = move == CaretMove::Left ? std::min(m_caret, m_anchor) : std::max(m_caret, m_anchor);
    } else {
        switch (move) {
            case CaretMove::Left:
                caret = PreviousBoundary(m_text, m_caret);
                break;
            case CaretMove::Right:
                caret = NextBoundary(m_text, m_caret);
                break;
            case CaretMove::Start:
                caret = 0;
                break;
            case CaretMove::End:
                caret = m_text.size();
                break;
        }
    }
    // Without Extend the anchor joins the caret. Start with the caret already at 0 therefore still
    // counts as a change if it drops a selection.
    size_t anchor = extend == Extend::Yes ? m_anchor : caret;
    if (caret == m_caret && anchor == m_anchor)
        return false;
    m_caret = caret;
    m_anchor = anchor;
    World::NoteRedraw();
    return true;
}

bool InputField::SelectAll() {
    if (m_anchor == 0 && m_caret == m_text.size())
        return false;
    m_anchor = 0;
    m_caret = m_text.size();
    World::NoteRedraw();
    return true;
}

bool InputField::Insert(std::string_view typed) {
    size_t from = std::min(m_caret, m_anchor), to = std::max(m_caret, m_anchor);
    if (m_characterLimit > 0) {
        // The selection is about to be replaced, so it does not use up the limit: with a limit of
        // 5, five characters and two of them selected, 3 are kept and there is room for 2.
        size_t kept =
            CodePoints(m_text) - CodePoints(std::string_view(m_text).substr(from, to - from));
        size_t room = static_cast<size_t>(m_characterLimit) > kept
                          ? static_cast<size_t>(m_characterLimit) - kept
                          : 0;
        typed = Head(typed, room);
    }
    // Empty text with a selection still goes on, and so deletes the selection.
    if (typed.empty() && from == to)
        return false;
    Replace(from, to, typed);
    return true;
}

bool InputField::DeleteBackward(Span span) {
    size_t from = std::min(m_caret, m_anchor), to = std::max(m_caret, m_anchor);
    // With nothing selected the range reaches back from the caret; at the start of the text it
    // stays empty and nothing is raised.
    if (from == to)
        from = span == Span::Word ? WordStart(m_text, m_caret) : PreviousBoundary(m_text, m_caret);
    if (from == to)
        return false;
    Replace(from, to, {});
    return true;
}

void InputField::Replace(size_t from, size_t to, std::string_view with) {
    m_text.replace(from, to - from, with);
    // Both offsets are set before the event, so a handler that reads them finds them valid for the
    // new text.
    m_caret = m_anchor = from + with.size();
    World::NoteRedraw();
    onValueChanged.Invoke(m_text);
}

}  // namespace rt
