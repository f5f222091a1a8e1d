#pragma once

#include <imgui.h>

namespace rt {

// A filled circle as ImGui draws one (the same outline, the same feathered
// rim), but with its inside fanned out from the centre. ImGui fans it out
// from a point on the rim, so that most of its triangles reach across the
// whole circle; a software renderer fills each triangle over its bounding
// box, which makes that fan many times dearer than thin wedges from the
// centre.
class CircleFill {
public:
    static void Fill(ImDrawList& dl, ImVec2 centre, float radius, ImU32 col);
};

}  // namespace rt
