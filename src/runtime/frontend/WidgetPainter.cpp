/*
 * Turns the list of placed widgets into ImGui draw commands, in list order, with the focus ring
 * last. For each widget Paint adds image, input field and text in the widget's untransformed
 * rectangle, then moves the new vertices through its transform. PaintImage first tries pictures
 * made on the CPU (rings, turned sprites, fitted sprites) and falls back to ImGui shapes when a
 * helper returns false. Its own result tells Paint whether the vertices are already in screen
 * pixels and must not be moved again. Fonts are asked for by the same size formulas in
 * RequestFonts and in the painting methods, so these must change together.
 */
#include "runtime/frontend/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "runtime/core/GameObject.h"
#include "runtime/frontend/CircleFill.h"
#include "runtime/frontend/FocusRingPainter.h"
#include "runtime/frontend/OpaqueCells.h"
#include "runtime/frontend/RingRaster.h"
#include "runtime/frontend/RoundedRect.h"
#include "runtime/frontend/TextPainter.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

namespace rt {

namespace {
constexpr float kInputTextSize = 44.0f;  // canvas units
constexpr float kInputPadding = 20.0f;

// The widget's alpha scales the colour's alpha alone, and clamping comes after the product: 0.8 at
// a widget alpha of 0.5 gives 0.4, stored as 102.
ImU32 ToImColor(const Color& c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

template <class T>
const T* Live(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// The reference points into the button's own tints, so it must not outlive the button.
const Color& Tint(const Button& button, const Interaction& interaction) {
    const Button::Tints& tints = button.StateTints();
    if (!button.Interactable())
        return tints.disabled;
    // Both must hold: a press dragged off the button goes back to the normal tint while it is
    // still held.
    if (interaction.pressed == &button && interaction.hovered == &button)
        return tints.pressed;
    // Hover lightens on top (PaintImage); the ring alone shows the focus.
    return tints.normal;
}

ImVec2 V(glm::vec2 p) {
    return {p.x, p.y};
}

// An upright image stays one copy, which is exact and cheap; a turned one
// becomes triangles anyway.
bool Turned(const Affine2D& transform) {
    // Looks at the off-diagonal terms alone, so a scaled or mirrored image without a turn still
    // counts as upright.
    return transform.b != 0.0f || transform.c != 0.0f;
}

// The boxes of the sprite's visible cells alone, each with its part of the
// texture: the same texels land on the same pixels as the whole image.
void PaintCells(ImDrawList& dl, const OpaqueCells& cells, ImTextureID texture, ImVec2 min,
                ImVec2 max, ImU32 col) {
    // PrimReserve writes into the current draw command, which must already carry this texture; the
    // Prim calls do not set one themselves.
    const bool push = texture != dl._CmdHeader.TextureId;
    if (push)
        dl.PushTextureID(texture);
    const float width = static_cast<float>(cells.Width());
    const float height = static_cast<float>(cells.Height());
    const ImVec2 size(max.x - min.x, max.y - min.y);
    for (int row = 0; row < OpaqueCells::kGrid; ++row)
        for (int column = 0; column < OpaqueCells::kGrid; ++column) {
            const OpaqueCells::Texels& t = cells.At(column, row);
            if (t.Empty())
                continue;
            // The same fractions place the box on the texture and on the screen. Texels 16 to 32
            // of a 64 wide sprite give 0.25 to 0.5; over an image from x = 100 to 228 that is 132
            // to 164.
            const ImVec2 uv0(static_cast<float>(t.x0) / width, static_cast<float>(t.y0) / height);
            const ImVec2 uv1(static_cast<float>(t.x1) / width, static_cast<float>(t.y1) / height);
            // Reserves exactly what PrimRectUV writes, six indices and four vertices. It comes
            // after the test for empty cells, since reserved space left unwritten would be drawn
            // as garbage.
            dl.PrimReserve(6, 4);
            dl.PrimRectUV(ImVec2(min.x + size.x * uv0.x, min.y + size.y * uv0.y),
                          ImVec2(min.x + size.x * uv1.x, min.y + size.y * uv1.y), uv0, uv1, col);
        }
    if (push)
        dl.PopTextureID();
}
// ImGui's colour (red in the low byte) as 0xAARRGGBB.
uint32_t Argb(ImU32 col) {
    // Alpha and green stay in place while red and blue change places: 0xFF112233 becomes
    // 0xFF332211.
    return (col & 0xFF00FF00u) | (col & 0xFFu) << 16 | (col >> 16 & 0xFFu);
}
}  // namespace

void WidgetPainter::RequestFonts(const std::vector<PlacedWidget>& widgets,
                                 const ScreenLayout& layout) {
    for (const PlacedWidget& w : widgets) {
        if (const Text* text = Live<Text>(*w.object))
            m_fonts.Get(text->FontSize() * layout.Scale(),
                        text->Bold() ? FontWeight::Bold : FontWeight::Regular, text->GetText());
        if (const InputField* field = Live<InputField>(*w.object)) {
            // The size PaintInputField works out as well. At scale 1 a field 60 high gives 33, and
            // one 100 high gives 44 in place of 55.
            float size = std::min(w.rect.height * 0.55f, kInputTextSize * layout.Scale());
            // Whatever is typed next is drawn at once.
            m_fonts.GetForAnyText(size, FontWeight::Regular);
            m_fonts.Get(size, FontWeight::Regular, field->GetText());
            m_fonts.Get(size, FontWeight::Regular, field->Placeholder());
        }
    }
}

void WidgetPainter::Paint(ImDrawList& dl, const std::vector<PlacedWidget>& widgets,
                          const ScreenLayout& layout, const Interaction& interaction) {
    // The false replaces whatever clip was set before; the masks below pass true and so stay
    // within the phone's area.
    dl.PushClipRect(V(layout.Phone().Min()), V(layout.Phone().Max()), false);
    const GameObject* focusedObject =
        interaction.focused ? &interaction.focused->GameObject() : nullptr;
    const PlacedWidget* focused = nullptr;
    for (const PlacedWidget& w : widgets) {
        // Noted before the clip test, so the focused widget is found even when its own drawing is
        // skipped.
        if (focusedObject && w.object == focusedObject)
            focused = &w;
        // Rows scrolled out of a mask cost nothing to draw.
        if (w.clip && !w.clip->Overlaps(w.Bounds()))
            continue;
        // A command of its own for each widget: a still one drawn before an
        // animated one then comes from the still layer's copy.
        if (dl.CmdBuffer.Size > 0 && dl.CmdBuffer.back().ElemCount > 0)
            dl.AddDrawCmd();
        if (w.clip)
            dl.PushClipRect(V(w.clip->Min()), V(w.clip->Max()), true);
        // Vertices from this index on belong to this widget and are still in its untransformed
        // rectangle.
        int first = dl.VtxBuffer.Size;
        // A picture drawn through the transform already stands in screen pixels. Moving `first`
        // past it keeps the loop below from turning it twice, while field and text still get
        // moved.
        if (PaintImage(dl, w, layout, interaction))
            first = dl.VtxBuffer.Size;
        PaintInputField(dl, w, layout.Scale(), interaction);
        PaintText(dl, w, layout.Scale());
        if (!w.transform.IsIdentity()) {
            for (int i = first; i < dl.VtxBuffer.Size; ++i) {
                ImVec2& pos = dl.VtxBuffer[i].pos;
                glm::vec2 moved = w.transform.Apply({pos.x, pos.y});
                pos = ImVec2(moved.x, moved.y);
            }
        }
        if (w.clip)
            dl.PopClipRect();
    }
    // Drawn after the loop so that no later widget covers the ring, but still under the focused
    // widget's own mask.
    if (focused) {
        if (focused->clip)
            dl.PushClipRect(V(focused->clip->Min()), V(focused->clip->Max()), true);
        PaintFocusRing(dl, *focused, layout.Scale());
        if (focused->clip)
            dl.PopClipRect();
    }
    dl.PopClipRect();
    // Sweeping waits until the loop is over, when each widget to be drawn has asked for its
    // pictures.
    m_pictures.Sweep();
    m_fitted.Sweep();
}

// Draws the sprite through its full map on the CPU. On false nothing has been added to the draw
// list, so the caller can go on with triangles.
bool WidgetPainter::PaintTurned(ImDrawList& dl, const PlacedWidget& w, const PixelRect& clip,
                                SDL_Texture* texture, SpriteCache::Turning& turning, ImU32 col) {
    const RgbaImage& pixels = turning.pixels;
    if (!m_pictures.Enabled() || pixels.width <= 0 || pixels.height <= 0)
        return false;
    // Read from right to left: texels are scaled to the widget's size, moved to its corner, then
    // turned with it. For a 64 texel sprite on a 128 pixel rectangle at x = 100, texel 32 goes to
    // 64, then to 164 before the turn.
    const Affine2D texelToScreen =
        w.transform * Affine2D::Translation(w.rect.Min()) *
        Affine2D::Scale({w.rect.width / static_cast<float>(pixels.width),
                         w.rect.height / static_cast<float>(pixels.height)});
    const PixelBand area = TurnedRaster::Area(texelToScreen, pixels.width, pixels.height, clip);
    const Affine2D& m = texelToScreen;
    // Names what the drawing below depends on: sprite, map, colour and visible area. Anything new
    // that the callback reads and that can change belongs here too.
    const CpuPictures::Inputs inputs{
        texture, {m.a, m.b, m.c, m.d, m.tx, m.ty}, col, {area.x, area.y, area.width, area.height}};
    // ImGui keeps red in the low byte: 0x80FF4020 gives r 0x20, g 0x40, b 0xFF and a 0x80.
    const TurnedRaster::Tint tint{
        static_cast<uint8_t>(col & 0xFF), static_cast<uint8_t>((col >> 8) & 0xFF),
        static_cast<uint8_t>((col >> 16) & 0xFF), static_cast<uint8_t>((col >> 24) & 0xFF)};
    const auto placed = m_pictures.Draw(w.object, inputs, [&](const PixelTarget& target) {
        return TurnedRaster::Draw(turning.TintedBy(tint), turning.cells, texelToScreen, target);
    });
    if (!placed)
        return false;
    CpuPictures::Add(dl, *placed);
    return true;
}

bool WidgetPainter::PaintFitted(ImDrawList& dl, const PlacedWidget& w, const std::string& path,
                                ImU32 col) {
    const PixelRect& r = w.rect;
    // Forgives the rounding of layout sums: 99.9995 passes as whole, 99.99 does not.
    const auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    // A widget under a mask is a list's row: it comes and goes as the list
    // scrolls, and shows another sprite as its row is reused. A fitted
    // texture is the widget's own and is made again each time, where the
    // plain one is shared by every row that shows the sprite.
    if (!m_fitted.Enabled() || w.clip || !w.transform.IsIdentity() || !whole(r.x) || !whole(r.y) ||
        !whole(r.width) || !whole(r.height))
        return false;
    // Rounded, not cut off, because a width of 99.9995 passed the test above and must become 100,
    // not 99.
    SDL_Texture* texture = m_fitted.Get(w.object, path, static_cast<int>(std::lround(r.width)),
                                        static_cast<int>(std::lround(r.height)), col);
    if (!texture)
        return false;
    // White, because the colour went into Get; passing it here too would multiply it in twice.
    dl.AddImage(texture, V(r.Min()), V(r.Max()), ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
    return true;
}

bool WidgetPainter::PaintRing(ImDrawList& dl, const PlacedWidget& w, const PixelRect& clip,
                              ImVec2 center, float radius, float thickness, ImU32 col) {
    // Only a uniform scale and a turn keep a circle round.
    const Affine2D& m = w.transform;
    // A turn with a uniform scale has a equal to d and b equal to -c. A mirrored widget, with a =
    // -1 and d = 1, fails this and takes the ImGui circle.
    if (!m_pictures.Enabled() || std::abs(m.a - m.d) > 1e-4f || std::abs(m.b + m.c) > 1e-4f)
        return false;
    // The length of the transformed x axis is the scale, whatever the turn: a = 1.2 and b = 1.6
    // give 2, so a radius of 50 becomes 100 and a thickness of 4 becomes 8.
    const float scale = std::sqrt(m.a * m.a + m.b * m.b);
    const glm::vec2 at = m.Apply({center.x, center.y});
    const RingRaster::Ring ring{at.x, at.y, radius * scale, thickness * scale};
    const PixelBand area = RingRaster::Area(ring, clip);
    // The ring uses the same widget key as a turned sprite; the null texture tells its inputs from
    // a sprite's. The last two numbers are filler, as a ring needs four of the six.
    const CpuPictures::Inputs inputs{nullptr,
                                     {ring.x, ring.y, ring.radius, ring.thickness, 0.0f, 0.0f},
                                     col,
                                     {area.x, area.y, area.width, area.height}};
    const auto placed = m_pictures.Draw(w.object, inputs, [&](const PixelTarget& target) {
        return RingRaster::Draw(ring, Argb(col), target);
    });
    if (!placed)
        return false;
    CpuPictures::Add(dl, *placed);
    return true;
}

// Returns true when the image was added in screen pixels, and false when its vertices still need
// the widget's transform or nothing was drawn.
bool WidgetPainter::PaintImage(ImDrawList& dl, const PlacedWidget& w, const ScreenLayout& layout,
                               const Interaction& interaction) {
    const Image* image = Live<Image>(*w.object);
    if (!image)
        return false;
    const float scale = layout.Scale();
    Color color = image->Color();
    if (const Button* button = Live<Button>(*w.object))
        color = Multiply(color, Tint(*button, interaction));
    ImU32 col = ToImColor(color, w.alpha);
    // Tested after the conversion to bytes, so an alpha too small to make 1 of 255 also ends here,
    // before any texture is looked up.
    if ((col & IM_COL32_A_MASK) == 0)
        return false;

    ImVec2 min = V(w.rect.Min()), max = V(w.rect.Max());
    float shortSide = std::min(w.rect.width, w.rect.height);
    float rounding = 0.0f;
    // Half the short side is the most a corner can take: a radius of 30 at scale 2 asks for 60,
    // but a widget 80 high gets 40, which makes a pill.
    if (image->Shape() == ImageShape::Rounded)
        rounding = std::min(image->CornerRadius() * scale, shortSide / 2.0f);
    if (image->Shape() == ImageShape::Circle)
        rounding = shortSide / 2.0f;
    ImVec2 center((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f);

    // The CPU pictures get this clip directly, so that their area covers no more than the pixels
    // that can show.
    const PixelRect clip = w.clip ? w.clip->Intersect(layout.Phone()) : layout.Phone();
    if (image->OutlineWidth() > 0.0f) {
        float thickness = std::max(1.0f, image->OutlineWidth() * scale);
        // Strokes are centred on their path, so the path moves in by half the thickness to keep
        // the outer edge on the rectangle. With a half side of 50 and a thickness of 4 the radius
        // is 48 and the stroke covers 46 to 50.
        float inset = thickness / 2.0f;
        if (image->Shape() == ImageShape::Circle &&
            PaintRing(dl, w, clip, center, shortSide / 2.0f - inset, thickness, col))
            return true;
        if (image->Shape() == ImageShape::Circle)
            dl.AddCircle(center, shortSide / 2.0f - inset, col, 0, thickness);
        else
            dl.AddRect(ImVec2(min.x + inset, min.y + inset), ImVec2(max.x - inset, max.y - inset),
                       col, std::max(0.0f, rounding - inset), 0, thickness);
        // An outlined image ends here: it gets no sprite, fill or hover lift.
        return false;
    }
    const Button* button = Live<Button>(*w.object);
    const std::string& path = image->SpritePath();
    // Fitted textures go out as plain rectangles, hence no rounding. Trying them first also spares
    // the lookup of the shared texture.
    const bool fitted = !path.empty() && rounding == 0.0f && PaintFitted(dl, w, path, col);
    SDL_Texture* texture = path.empty() || fitted ? nullptr : m_sprites.Get(path);
    if (fitted) {
        // Its texture already has its size and tint.
    } else if (texture) {
        SpriteCache::Turning* turning =
            rounding == 0.0f && Turned(w.transform) ? m_sprites.Turned(path) : nullptr;
        // When the cells trim nothing away, splitting the sprite would cost more boxes for the
        // same pixels, so it is drawn whole.
        if (turning && !turning->cells.Trims())
            turning = nullptr;
        // A button's hover lift is drawn turned after it; such a sprite stays triangles.
        if (turning && !button && PaintTurned(dl, w, clip, texture, *turning, col))
            return true;
        // Rounding comes first because the cell boxes have square corners; `turning` is set for
        // unrounded sprites alone.
        if (rounding > 0.0f)
            dl.AddImageRounded(texture, min, max, ImVec2(0, 0), ImVec2(1, 1), col, rounding);
        else if (turning)
            PaintCells(dl, turning->cells, texture, min, max, col);
        else
            dl.AddImage(texture, min, max, ImVec2(0, 0), ImVec2(1, 1), col);
    } else if (image->Shape() == ImageShape::Circle) {
        CircleFill::Fill(dl, center, shortSide / 2.0f, col);
    } else {
        RoundedRect::Fill(dl, min, max, col, rounding);
    }
    // A pressed button gets no lift, even while hovered, so its pressed tint shows unchanged. The
    // lift goes over the image in the same untransformed rectangle and follows its shape.
    if (button && button->Interactable() && interaction.hovered == button &&
        interaction.pressed != button) {
        ImU32 lift = ToImColor(Color{1.0f, 1.0f, 1.0f, button->StateTints().hoverLift}, w.alpha);
        if ((lift & IM_COL32_A_MASK) == 0)
            return false;
        if (image->Shape() == ImageShape::Circle)
            dl.AddCircleFilled(center, shortSide / 2.0f, lift);
        else
            dl.AddRectFilled(min, max, lift, rounding);
    }
    return false;
}

void WidgetPainter::PaintInputField(ImDrawList& dl, const PlacedWidget& w, float scale,
                                    const Interaction& interaction) {
    const InputField* field = Live<InputField>(*w.object);
    if (!field)
        return;
    float size = std::min(w.rect.height * 0.55f, kInputTextSize * scale);
    float padding = kInputPadding * scale;
    // A field narrower than its two paddings gets a width of 0, not a negative one.
    PixelRect inner{w.rect.x + padding, w.rect.y, std::max(0.0f, w.rect.width - 2 * padding),
                    w.rect.height};
    const std::string& text = field->GetText();
    const bool empty = text.empty();
    const bool editing = interaction.editing == field;
    ImFont* font = m_fonts.Get(size, FontWeight::Regular, empty ? field->Placeholder() : text);
    Color color = field->TextColor();
    const float caretWidth = std::max(2.0f, scale * 3.0f);
    const float top = w.rect.y + (w.rect.height - size) / 2.0f;
    // Measures the first `bytes` bytes of the text, not characters, so caret and anchor are used
    // as byte offsets.
    auto widthOf = [&](size_t bytes) {
        return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + bytes).x;
    };
    if (editing && field->HasSelection()) {
        // The caret may stand before or after the anchor, so the two are sorted first. The box is
        // added before the text and so lies beneath it.
        size_t from = std::min(field->Caret(), field->Anchor());
        size_t to = std::max(field->Caret(), field->Anchor());
        dl.AddRectFilled(ImVec2(inner.x + widthOf(from), top),
                         ImVec2(inner.x + widthOf(to), top + size),
                         ToImColor(Color{0.31f, 0.49f, 1.0f, 0.55f}, w.alpha));
    }
    if (empty) {
        // The placeholder starts after the caret, so that neither hides the other.
        PixelRect after = inner;
        if (editing) {
            // At scale 1 the caret is 3 wide and the text moves by 3 + 2 + 1 = 6. At scale 0.5 the
            // caret keeps its minimum of 2 and the text moves by 4. The width shrinks by the same
            // amount, so the right edge stays put.
            after.x += caretWidth + 2.0f * scale + 1.0f;
            after.width = std::max(0.0f, after.width - (after.x - inner.x));
        }
        TextPainter::Draw(dl, *font, size, after, field->Placeholder(),
                          ToImColor(color, w.alpha * 0.5f), TextAnchor::MiddleLeft, false);
    } else {
        TextPainter::Draw(dl, *font, size, inner, text, ToImColor(color, w.alpha),
                          TextAnchor::MiddleLeft, false);
    }
    if (editing) {
        // Starting on a whole pixel keeps the caret equally sharp wherever the text before it
        // ends.
        float x = std::floor(inner.x + widthOf(field->Caret()));
        dl.AddRectFilled(ImVec2(x, top), ImVec2(x + caretWidth, top + size),
                         ToImColor(color, w.alpha));
    }
}

void WidgetPainter::PaintText(ImDrawList& dl, const PlacedWidget& w, float scale) {
    const Text* text = Live<Text>(*w.object);
    if (!text || text->GetText().empty())
        return;
    float size = text->FontSize() * scale;
    // Size, weight and text match the request in RequestFonts for the same widget.
    ImFont* font =
        m_fonts.Get(size, text->Bold() ? FontWeight::Bold : FontWeight::Regular, text->GetText());
    TextPainter::Draw(dl, *font, size, w.rect, text->GetText(), ToImColor(text->Color(), w.alpha),
                      text->Alignment(), text->Wrap());
}

// Runs after Paint's loop has moved the widgets' vertices, so the ring has to apply the transform
// itself.
void WidgetPainter::PaintFocusRing(ImDrawList& dl, const PlacedWidget& w, float scale) {
    const PixelRect& r = w.rect;
    // The ring takes the control's shape: round, pill or card.
    const Image* image = Live<Image>(*w.object);
    float shortSide = std::min(r.width, r.height);
    if (image && image->Shape() == ImageShape::Circle) {
        glm::vec2 middle{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
        glm::vec2 center = w.transform.Apply(middle);
        // The radius is measured between two transformed points, so it takes in the scale: a short
        // side of 80 at scale 2 gives 80, not 40. Under an uneven scale the widget's x direction
        // decides.
        glm::vec2 edge = w.transform.Apply(middle + glm::vec2{shortSide / 2, 0});
        FocusRingPainter::Circle(dl, center, glm::length(edge - center));
        return;
    }
    float rounding = 0.0f;
    if (image && image->Shape() == ImageShape::Rounded)
        rounding = std::min(image->CornerRadius() * scale, shortSide / 2.0f);
    // Stays empty for an untransformed widget. The callback holds `w` by reference, so it must not
    // be kept beyond this call.
    FocusRingPainter::Place place;
    if (!w.transform.IsIdentity())
        place = [&w](glm::vec2 p) { return w.transform.Apply(p); };
    FocusRingPainter::Rounded(dl, r.Min(), r.Max(), rounding, place);
}

}  // namespace rt
