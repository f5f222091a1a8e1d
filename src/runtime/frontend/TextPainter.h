#pragma once

#include <string_view>

#include <imgui.h>

#include "runtime/frontend/PixelRect.h"
#include "runtime/ui/Text.h"

namespace rt {

// Lays out and draws a text in a rectangle: wrapped at word boundaries to
// the rectangle's width when asked, each line placed by the alignment.
// Text that does not fit runs over the rectangle rather than being lost.
class TextPainter {
public:
    static void Draw(ImDrawList& drawList, ImFont& font, float pixelSize, const PixelRect& rect,
                     std::string_view text, ImU32 color, TextAnchor alignment, bool wrap);
};

}  // namespace rt
