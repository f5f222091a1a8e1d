#include "util/Logw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/core/Debug.h"
#include "runtime/core/Time.h"
#include "runtime/platform/Screen.h"
#include "runtime/values/Format.h"

namespace velmora {

namespace {

// Process-wide console state; the buffer outlives scenes and components.
struct ConsoleState {
    std::string logstr;
    // Where each line of logstr starts: just after each of its line breaks.
    std::vector<size_t> lineStarts;
    // GUI rectangles are in reference-canvas pixels, so the screen's size
    // there is the canvas size whatever the window is.
    rt::GUIRect rect{0.0f, 100.0f, static_cast<float>(rt::Screen::kReferenceWidth),
                     static_cast<float>(rt::Screen::kReferenceHeight)};
    rt::GUIRect rect_btn{0.0f, 0.0f, 200.0f, 100.0f};
    rt::GUIRect rect_fps{200.0f, 0.0f, 200.0f, 100.0f};
    bool isEnable = false;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

constexpr int kFontSize = 40;
// Layout bounds for VisiblePart: a row is at least a font size high and a
// character at least a fifth of it wide, so no more rows or columns fit.
constexpr float kMinCharWidthPerFontSize = 0.2f;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void Logw::Log(const std::string& str) {
    rt::Debug::Log(str);
    Append(str);
}

void Logw::Log(const char* str) {
    if (!str) {
        Log(std::optional<std::string>());
        return;
    }
    Log(std::string(str));
}

void Logw::Log(const std::optional<std::string>& str) {
    if (str) {
        Log(*str);
        return;
    }
    rt::Debug::Log("Null");
    Append({});
}

void Logw::Append(std::string_view text) {
    ConsoleState& state = State();
    if (!state.isEnable)
        return;
    const size_t from = state.logstr.size();
    state.logstr += '\n';
    state.logstr += text;
    for (size_t i = state.logstr.find('\n', from); i != std::string::npos;
         i = state.logstr.find('\n', i + 1))
        state.lineStarts.push_back(i + 1);
}

size_t Logw::LineCount() {
    return State().lineStarts.size();
}

std::string_view Logw::Line(size_t index) {
    const ConsoleState& state = State();
    const size_t start = state.lineStarts.at(index);
    const size_t end =
        index + 1 < state.lineStarts.size() ? state.lineStarts[index + 1] - 1 : state.logstr.size();
    return std::string_view(state.logstr).substr(start, end - start);
}

void Logw::Clear() {
    State().logstr.clear();
    State().lineStarts.clear();
}

const std::string& Logw::Buffer() {
    return State().logstr;
}
bool Logw::IsEnabled() {
    return State().isEnable;
}

std::string_view Logw::VisiblePart(std::string_view text, const rt::GUIRect& area, int fontSize) {
    const float size = static_cast<float>(std::max(fontSize, 1));
    const auto rows = static_cast<size_t>(std::ceil(std::max(area.height, 0.0f) / size)) + 1;
    const auto columns = static_cast<size_t>(std::ceil(std::max(area.width, 0.0f) /
                                                       (size * kMinCharWidthPerFontSize))) +
                         1;
    // A code point at column c of a line sits at least c / columns rows below
    // the line's first row; once that is past the last row, nothing after it
    // can show.
    size_t rowsUsed = 0;   // rows taken, at least, by the lines before this one
    size_t lineChars = 0;  // code points so far on the current line
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            rowsUsed += std::max<size_t>(1, (lineChars + columns - 1) / columns);
            lineChars = 0;
            if (rowsUsed >= rows)
                return text.substr(0, i);
            continue;
        }
        if (IsContinuationByte(c))
            continue;
        if (rowsUsed + lineChars / columns >= rows)
            return text.substr(0, i);
        ++lineChars;
    }
    return text;
}

void Logw::OnEnable() {
    State().isEnable = true;
}

void Logw::Start() {
    gUIStyle = rt::GUIStyle();
    gUIStyle.fontSize = kFontSize;
}

void Logw::Update() {
    ++m_FrameUpdate;
    const float elapsed = rt::Time::RealtimeSinceStartup() - m_LastUpdateShowTime;
    if (elapsed >= m_UpdateShowDeltaTime) {
        m_FPS = static_cast<float>(m_FrameUpdate) /
                (rt::Time::RealtimeSinceStartup() - m_LastUpdateShowTime);
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = rt::Time::RealtimeSinceStartup();
    }
}

void Logw::OnGUI() {
    ConsoleState& state = State();
    if (rt::GUI::Button(state.rect_btn, "Clear Log"))
        Clear();
    rt::GUI::Label(state.rect,
                   std::string(VisiblePart(state.logstr, state.rect, gUIStyle.fontSize)), gUIStyle);
    rt::GUI::Label(state.rect_fps, "FPS: " + rt::Format::General(m_FPS), gUIStyle);
}

}  // namespace velmora
