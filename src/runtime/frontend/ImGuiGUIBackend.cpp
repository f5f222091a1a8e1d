/*
 * Turns the calls of an OnGUI pass into ImGui draw commands and hit tests. BeginPass opens one
 * ImGui window over the phone screen and makes this object the GUI's backend; the drawing methods
 * then convert their rectangle with that pass's layout and append to the window's draw list, so
 * later calls lie on top; EndPass undoes both. Outside a pass they draw nothing. Those that should
 * take presses also record their rectangle, which stays readable until the next BeginPass.
 */
#include "runtime/frontend/ImGuiGUIBackend.h"

#include <algorithm>

#include <imgui.h>

#include "runtime/core/Sprite.h"
#include "runtime/frontend/FocusRingPainter.h"
#include "runtime/frontend/RoundedRect.h"
#include "runtime/frontend/TextPainter.h"
#include "runtime/frontend/WidgetPainter.h"

namespace rt {

namespace {
constexpr float kButtonRounding = 6.0f;  // canvas units

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

ImVec2 V(glm::vec2 p) {
    return {p.x, p.y};
}
}  // namespace

void ImGuiGUIBackend::BeginPass(const ScreenLayout& layout) {
    m_layout = layout;
    m_rects.clear();
    // Ids restart with each pass, so the n-th button has the same id as in the last one; ImGui
    // knows a held button by its id, and a click needs press and release to find the same one.
    m_nextId = 0;
    // Textures go here and not in mid-pass, because a draw list holds only the raw pointer until
    // the frame is rendered.
    std::erase_if(m_pictures, [](const auto& entry) { return entry.second.sprite.expired(); });
    const PixelRect& phone = layout.Phone();
    ImGui::SetNextWindowPos(V(phone.Min()));
    ImGui::SetNextWindowSize(ImVec2(phone.width, phone.height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##ongui", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar(2);
    m_open = true;
    GUI::SetBackend(this);
}

void ImGuiGUIBackend::EndPass() {
    if (!m_open)
        return;
    GUI::SetBackend(nullptr);
    ImGui::End();
    m_open = false;
}

bool ImGuiGUIBackend::Button(const GUIRect& rect, const std::string& label, const GUIStyle& style) {
    PixelRect r = m_layout.GuiToPixel(rect);
    // Written as negations so that a NaN size is refused along with anything under one pixel; such
    // a button takes no id and records no rectangle.
    if (!m_open || !(r.width >= 1.0f) || !(r.height >= 1.0f))
        return false;
    ImGui::SetCursorScreenPos(V(r.Min()));
    ImGui::PushID(m_nextId++);
    bool clicked = ImGui::InvisibleButton("button", ImVec2(r.width, r.height));
    bool held = ImGui::IsItemActive();
    bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();

    ImDrawList& dl = *ImGui::GetWindowDrawList();
    // Opaque, so that a button reads the same over light and dark panels.
    ImU32 accent = held      ? IM_COL32(28, 82, 196, 255)
                   : hovered ? IM_COL32(78, 136, 250, 255)
                             : IM_COL32(52, 112, 236, 255);
    const float rounding = kButtonRounding * m_layout.Scale();
    ImU32 text = ToImColor(style.color);
    // This look draws no label, only a translucent veil under the pointer or while held, so what
    // was drawn there before shows through.
    if (style.look == GUIButtonLook::Plain) {
        if (hovered || held)
            dl.AddRectFilled(V(r.Min()), V(r.Max()),
                             held ? IM_COL32(0, 0, 0, 60) : IM_COL32(255, 255, 255, 56),
                             style.rounding * m_layout.Scale());
        m_rects.push_back(r);
        return clicked;
    }
    if (style.look == GUIButtonLook::Secondary) {
        // Never thinner than a pixel: at scale 0.2 the 4 units would be 0.8, so 1 is used.
        const float line = std::max(1.0f, 4.0f * m_layout.Scale());
        // Under the pointer the white face takes a tint of the accent, which
        // reads where a change of the thin outline alone would not.
        ImU32 face = held      ? IM_COL32(208, 222, 252, 255)
                     : hovered ? IM_COL32(228, 237, 255, 255)
                               : IM_COL32(255, 255, 255, 255);
        dl.AddRectFilled(V(r.Min()), V(r.Max()), face, rounding);
        // AddRect centres its line on the path, so the path moves in by half: a 4-pixel line runs
        // 2 pixels inside, and its outer edge meets the face's.
        dl.AddRect(V(r.Min() + glm::vec2(line / 2)), V(r.Max() - glm::vec2(line / 2)), accent,
                   rounding, 0, line);
        text = accent;
    } else {
        dl.AddRectFilled(V(r.Min()), V(r.Max()), accent, rounding);
    }
    float size = style.fontSize * m_layout.Scale();
    ImFont* font = FontFor(size, label);
    TextPainter::Draw(dl, *font, size, r, label, text, TextAnchor::MiddleCenter, style.wordWrap);
    m_rects.push_back(r);
    return clicked;
}

ImFont* ImGuiGUIBackend::FontFor(float size, const std::string& text) {
    m_fonts.GetForAnyText(size, FontWeight::Regular);
    return m_fonts.Get(size, FontWeight::Regular, text);
}

// Records no rectangle, so a press on a label alone goes through to the widgets beneath.
void ImGuiGUIBackend::Label(const GUIRect& rect, const std::string& text, const GUIStyle& style) {
    if (!m_open)
        return;
    PixelRect r = m_layout.GuiToPixel(rect);
    float size = style.fontSize * m_layout.Scale();
    ImFont* font = FontFor(size, text);
    TextPainter::Draw(*ImGui::GetWindowDrawList(), *font, size, r, text, ToImColor(style.color),
                      style.alignment, style.wordWrap);
}

void ImGuiGUIBackend::Box(const GUIRect& rect, const Color& color, float rounding) {
    if (!m_open)
        return;
    PixelRect r = m_layout.GuiToPixel(rect);
    RoundedRect::Fill(*ImGui::GetWindowDrawList(), V(r.Min()), V(r.Max()), ToImColor(color),
                      std::max(0.0f, rounding) * m_layout.Scale());
    m_rects.push_back(r);
}

// The radius is held to half the shorter side: a 40 by 20 pixel rectangle with a scaled rounding
// of 18 gets 10.
void ImGuiGUIBackend::FocusRing(const GUIRect& rect, const GUIStyle& style) {
    if (!m_open)
        return;
    PixelRect r = m_layout.GuiToPixel(rect);
    const float rounding = style.look == GUIButtonLook::Plain ? style.rounding : kButtonRounding;
    FocusRingPainter::Rounded(
        *ImGui::GetWindowDrawList(), r.Min(), r.Max(),
        std::min(rounding * m_layout.Scale(), std::min(r.width, r.height) / 2));
}

// The sprite must not be null, as its image is read before any check.
void ImGuiGUIBackend::DrawTexture(const GUIRect& rect, const std::shared_ptr<Sprite>& sprite) {
    const RgbaImage& image = sprite->Image();
    if (!m_open || !m_renderer || image.width <= 0 || image.height <= 0)
        return;
    Picture& picture = m_pictures[sprite.get()];
    // The map is keyed by address, and a new sprite can get the address of one that is gone;
    // comparing the locked weak pointer catches that and makes a fresh texture. Otherwise the
    // pixels uploaded the first time are reused.
    if (picture.sprite.lock() != sprite || !picture.texture) {
        picture.sprite = sprite;
        picture.texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, image.width,
                                                image.height));
        if (!picture.texture)
            return;
        SDL_UpdateTexture(picture.texture.get(), nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
    }
    PixelRect r = m_layout.GuiToPixel(rect);
    ImGui::GetWindowDrawList()->AddImage(static_cast<ImTextureID>(picture.texture.get()),
                                         V(r.Min()), V(r.Max()));
    m_rects.push_back(r);
}

}  // namespace rt
