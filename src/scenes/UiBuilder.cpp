#include "scenes/UiBuilder.h"

#include "runtime/ui/RectTransform.h"

namespace velmora {

rt::GameObject& UiBuilder::Node(const std::string& name, rt::GameObject* parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size) {
    rt::GameObject& object = rt::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<rt::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

rt::GameObject& UiBuilder::Fill(const std::string& name, rt::GameObject* parent, float inset) {
    rt::GameObject& object = rt::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<rt::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return object;
}

rt::Image& UiBuilder::Paint(rt::GameObject& object, const rt::Color& color, rt::ImageShape shape,
                            float radius) {
    auto& image = object.AddComponent<rt::Image>();
    image.SetColor(color);
    image.SetShape(shape, radius);
    return image;
}

rt::Image& UiBuilder::Picture(rt::GameObject& object, const std::string& sprite,
                              const rt::Color& tint) {
    auto& image = object.AddComponent<rt::Image>();
    image.SetSprite(sprite);
    image.SetColor(tint);
    return image;
}

rt::Text& UiBuilder::Label(rt::GameObject& object, const std::string& text, int size,
                           const rt::Color& color, rt::TextAnchor alignment, bool bold) {
    auto& label = object.AddComponent<rt::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    return label;
}

}  // namespace velmora
