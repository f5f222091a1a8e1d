#include "runtime/frontend/LogConsoleView.h"

#include <algorithm>
#include <string_view>

#include <imgui.h>

#include "runtime/platform/ConsoleFeed.h"

namespace rt {

void LogConsoleView::Draw(ConsoleFeed* feed, const NoteText& noteText) {
    m_firstRow = 0;
    m_rowsDrawn = 0;
    m_drawn = true;
    if (!feed) {
        m_lines = 0;
        ImGui::TextDisabled("No app log in this run.");
        return;
    }
    if (ImGui::Button("Clear Log"))
        feed->Clear();
    const size_t count = feed->LineCount();
    ImGui::SameLine();
    ImGui::TextDisabled("%zu lines", count);

    ImGui::BeginChild("##log", ImVec2(0.0f, 0.0f), true, ImGuiWindowFlags_HorizontalScrollbar);
    // Rows are one text line high, so the clipper can skip to the ones in sight.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(std::min<size_t>(count, INT32_MAX)),
                  ImGui::GetTextLineHeightWithSpacing());
    while (clipper.Step()) {
        if (m_rowsDrawn == 0)
            m_firstRow = static_cast<size_t>(clipper.DisplayStart);
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            std::string_view line = feed->Line(static_cast<size_t>(row));
            if (noteText)
                noteText(line);
            ImGui::TextUnformatted(line.data(), line.data() + line.size());
            ++m_rowsDrawn;
        }
    }
    clipper.End();
    // New lines keep the newest in sight while the view was at the bottom.
    // The scroll takes effect in the next picture, which is then due.
    m_scrollPending = count != m_lines && m_followTail;
    if (m_scrollPending)
        ImGui::SetScrollHereY(1.0f);
    else
        m_followTail = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
    m_lines = count;
    ImGui::EndChild();
}

bool LogConsoleView::Changed(const ConsoleFeed* feed) const {
    return !m_drawn || m_scrollPending || (feed ? feed->LineCount() : 0) != m_lines;
}

}  // namespace rt
