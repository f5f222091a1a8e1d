#pragma once

#include <vector>

#include <imgui.h>

#include "runtime/frontend/CpuPictures.h"
#include "runtime/frontend/FittedSprites.h"
#include "runtime/frontend/FontAtlas.h"
#include "runtime/frontend/PlacedWidget.h"
#include "runtime/frontend/ScreenLayout.h"
#include "runtime/frontend/SpriteCache.h"

namespace rt {

class Button;
class Component;
class InputField;

// What the pointer and the keyboard are on, for the buttons' looks, the
// focus ring and the caret.
struct Interaction {
    const Button* hovered = nullptr;
    const Button* pressed = nullptr;
    const Component* focused = nullptr;
    const InputField* editing = nullptr;
};

// Draws the widgets of laid-out objects into an ImGui draw list, in order:
// on each object its Image (tinted by the Button on it), its InputField,
// then its Text; each object's scale and rotation are applied to what it
// drew, and its canvas-group alpha to its colours. A widget clipped by a
// mask draws only inside the clip, and nothing when it lies wholly outside.
// The focus ring goes on top of all widgets.
class WidgetPainter {
public:
    WidgetPainter(FontAtlas& fonts, SpriteCache& sprites, CpuPictures& pictures,
                  FittedSprites& fitted)
        : m_fonts(fonts), m_sprites(sprites), m_pictures(pictures), m_fitted(fitted) {}

    void Paint(ImDrawList& drawList, const std::vector<PlacedWidget>& widgets,
               const ScreenLayout& layout, const Interaction& interaction);

    // Records the fonts the widgets' texts need, so that the atlas can have
    // them before the frame that draws them.
    void RequestFonts(const std::vector<PlacedWidget>& widgets, const ScreenLayout& layout);

private:
    // Whether what it drew is already where the widget's transform puts it.
    bool PaintImage(ImDrawList& dl, const PlacedWidget& w, const ScreenLayout& layout,
                    const Interaction& interaction);
    // A turned sprite, or a circle's outline, drawn upright from the CPU's
    // picture of it; false when it is not drawn that way.
    bool PaintTurned(ImDrawList& dl, const PlacedWidget& w, const PixelRect& clip,
                     SDL_Texture* texture, SpriteCache::Turning& turning, ImU32 col);
    // An upright sprite on whole pixels, from its fitted texture; false
    // when it is not drawn that way.
    bool PaintFitted(ImDrawList& dl, const PlacedWidget& w, const std::string& path, ImU32 col);
    bool PaintRing(ImDrawList& dl, const PlacedWidget& w, const PixelRect& clip, ImVec2 center,
                   float radius, float thickness, ImU32 col);
    void PaintInputField(ImDrawList& dl, const PlacedWidget& w, float scale,
                         const Interaction& interaction);
    void PaintText(ImDrawList& dl, const PlacedWidget& w, float scale);
    static void PaintFocusRing(ImDrawList& dl, const PlacedWidget& w, float scale);

    FontAtlas& m_fonts;
    SpriteCache& m_sprites;
    CpuPictures& m_pictures;
    FittedSprites& m_fitted;
};

}  // namespace rt
