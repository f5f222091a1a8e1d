#pragma once

#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/Component.h"

namespace rt {

enum class ImageShape { Rectangle, Rounded, Circle };

// A sprite (an assets path, loaded through Resources) or a plain colour,
// drawn in its object's RectTransform. The colour tints the sprite.
class Image : public Component {
public:
    const std::string& SpritePath() const { return m_spritePath; }
    void SetSprite(std::string assetPath);
    const rt::Color& Color() const { return m_color; }
    void SetColor(const rt::Color& color);
    ImageShape Shape() const { return m_shape; }
    // The corner radius counts for Rounded, in canvas units.
    void SetShape(ImageShape shape, float cornerRadius = 0.0f);
    float CornerRadius() const { return m_cornerRadius; }
    // Outline only, of this width; 0 fills the shape.
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width);

private:
    std::string m_spritePath;
    rt::Color m_color{};
    ImageShape m_shape = ImageShape::Rectangle;
    float m_cornerRadius = 0.0f;
    float m_outlineWidth = 0.0f;
};

}  // namespace rt
