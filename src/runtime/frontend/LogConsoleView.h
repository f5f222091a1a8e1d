#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace rt {

class ConsoleFeed;

// The log console in the device panel: a "Clear Log" button, the line count
// and the lines in a scrolling area that keeps to the newest line unless the
// user scrolled away. Only the rows in sight are laid out, so a frame costs
// the same with 100 lines or 100,000.
class LogConsoleView {
public:
    // Told each text drawn, so that its characters get into the font.
    using NoteText = std::function<void(std::string_view)>;

    // Only inside an ImGui window; fills the rest of it. `feed` may be null.
    void Draw(ConsoleFeed* feed, const NoteText& noteText);
    // Whether the log changed since the last Draw, so a new picture is due.
    bool Changed(const ConsoleFeed* feed) const;

    // The rows laid out by the last Draw: [FirstRow, FirstRow + RowsDrawn).
    size_t FirstRow() const { return m_firstRow; }
    size_t RowsDrawn() const { return m_rowsDrawn; }

private:
    size_t m_lines = 0;  // the feed's line count at the last Draw
    bool m_drawn = false;
    bool m_followTail = true;
    bool m_scrollPending = false;
    size_t m_firstRow = 0;
    size_t m_rowsDrawn = 0;
};

}  // namespace rt
