/*
 * Cuts the text into lines that point into the caller's characters, stacks them one font size
 * apart as a block placed in the rectangle, and adds each to the draw list. BreakLines cuts at
 * newlines first and then at the wrap width; Draw measures each line for its own horizontal place.
 */
#include "runtime/frontend/TextPainter.h"

#include <cmath>
#include <vector>

namespace rt {

namespace {
struct Line {
    const char* begin;
    const char* end;
};

// A wrap width of 0 cuts at newlines only. A text ending in a newline gives an empty last line,
// which still counts towards the block's height.
std::vector<Line> BreakLines(ImFont& font, float size, std::string_view text, float wrapWidth) {
    std::vector<Line> lines;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n')
            ++lineEnd;
        const char* start = p;
        while (wrapWidth > 0.0f && start < lineEnd) {
            const char* cut =
                font.CalcWordWrapPositionA(size / font.FontSize, start, lineEnd, wrapWidth);
            if (cut >= lineEnd)
                break;
            if (cut == start)
                ++cut;  // a word wider than the line still advances
            const char* trimmed = cut;
            // Spaces at a cut belong to neither line, or they would shift centred and
            // right-aligned lines.
            while (trimmed > start && trimmed[-1] == ' ')
                --trimmed;
            lines.push_back({start, trimmed});
            start = cut;
            while (start < lineEnd && *start == ' ')
                ++start;
        }
        lines.push_back({start, lineEnd});
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
    }
    return lines;
}

// Relies on the anchors being numbered row by row: 5 is column 2, row 1, so right and middle.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}
}  // namespace

void TextPainter::Draw(ImDrawList& drawList, ImFont& font, float size, const PixelRect& rect,
                       std::string_view text, ImU32 color, TextAnchor alignment, bool wrap) {
    if (text.empty() || !(size > 0.0f))
        return;
    // At the font's own size each glyph maps texel for texel.
    if (std::fabs(font.FontSize - size) < 0.5f)
        size = font.FontSize;
    std::vector<Line> lines = BreakLines(font, size, text, wrap ? rect.width : 0.0f);
    float lineHeight = size;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    float y = rect.y;
    // A block taller than the rectangle gets a negative offset: three lines of 20 in a height of
    // 40 start 10 above it and end 10 below.
    if (Row(alignment) == 1)
        y += (rect.height - blockHeight) / 2.0f;
    if (Row(alignment) == 2)
        y += rect.height - blockHeight;
    for (const Line& line : lines) {
        float width = font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.begin, line.end).x;
        float x = rect.x;
        if (Column(alignment) == 1)
            x += (rect.width - width) / 2.0f;
        if (Column(alignment) == 2)
            x += rect.width - width;
        // Only the drawn position is floored; y keeps its fraction, so rounding does not add up
        // from line to line.
        drawList.AddText(&font, size, ImVec2(std::floor(x), std::floor(y)), color, line.begin,
                         line.end);
        y += lineHeight;
    }
}

}  // namespace rt
