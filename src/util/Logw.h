#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Component.h"
#include "runtime/ui/GUI.h"

namespace velmora {

// The on-screen log console and the app's general log call. Log always
// writes to the platform log; once any Logw component has been enabled it
// also appends each line to one process-wide buffer for the rest of the
// process. The component draws a "Clear Log" button, the buffer and the frame
// rate with the immediate-mode GUI. Main thread only.
class Logw : public rt::Component {
public:
    // An absent text (nullopt, or a null pointer) is logged as "Null" and
    // appends only the line break.
    static void Log(const std::string& str);
    static void Log(const char* str);
    static void Log(const std::optional<std::string>& str);

    // The buffer: every entry preceded by a line break.
    static const std::string& Buffer();
    static bool IsEnabled();
    // The buffer's lines, each the text after one of its line breaks (an
    // entry with line breaks of its own takes several), found in constant
    // time.
    static size_t LineCount();
    static std::string_view Line(size_t index);
    // Empties the buffer, as "Clear Log" does.
    static void Clear();

    // The part of the buffer that can show in the log area: the leading
    // lines, cut where they must run past the area's bottom. Its length is
    // bounded by the area, not by the buffer, so a frame costs the same with
    // 100 lines or 100,000.
    static std::string_view VisiblePart(std::string_view text, const rt::GUIRect& area,
                                        int fontSize);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    float FPS() const { return m_FPS; }

private:
    static void Append(std::string_view text);

    rt::GUIStyle gUIStyle;
    int32_t m_FrameUpdate = 0;
    float m_LastUpdateShowTime = 0.0f;
    float m_UpdateShowDeltaTime = 0.01f;
    float m_FPS = 0.0f;
};

}  // namespace velmora
