#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "runtime/core/Color.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace velmora {

// Small helpers for building widget trees on the 1080 x 1920 canvas (y up).
class UiBuilder {
public:
    // An object of this size whose centre sits at `position` from the anchor
    // point (fractions of the parent; {0.5, 0.5} is the parent's centre).
    static rt::GameObject& Node(const std::string& name, rt::GameObject* parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size);
    // An object stretched over its parent, less `inset` on every side.
    static rt::GameObject& Fill(const std::string& name, rt::GameObject* parent,
                                float inset = 0.0f);

    static rt::Image& Paint(rt::GameObject& object, const rt::Color& color,
                            rt::ImageShape shape = rt::ImageShape::Rectangle, float radius = 0.0f);
    // A sprite under assets/, tinted (white sprites take the tint's colour).
    static rt::Image& Picture(rt::GameObject& object, const std::string& sprite,
                              const rt::Color& tint = {});
    static rt::Text& Label(rt::GameObject& object, const std::string& text, int size,
                           const rt::Color& color,
                           rt::TextAnchor alignment = rt::TextAnchor::MiddleCenter,
                           bool bold = false);
};

}  // namespace velmora
