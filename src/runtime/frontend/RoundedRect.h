#pragma once

#include <imgui.h>

namespace rt {

// A filled rounded rectangle. As ImGui fills it, it is one fan of triangles
// that each span the whole shape, which a software renderer fills slowly
// (each triangle over its whole bounding box); an opaque one is drawn
// instead as four corner wedges under three plain bands, which the
// renderer fills as rectangles, looking the same.
class RoundedRect {
public:
    // The radius is clamped to half the shorter side. A box with no straight
    // side is a CircleFill; a translucent colour or no radius is left to
    // ImGui, as bands over wedges would blend twice.
    static void Fill(ImDrawList& dl, ImVec2 min, ImVec2 max, ImU32 col, float radius);
};

}  // namespace rt
