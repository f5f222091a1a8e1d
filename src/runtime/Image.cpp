/*
 * Stores how an image looks and requests a redraw on each set, even when the value is the same.
 */
#include "runtime/Image.h"

#include "runtime/World.h"

namespace rt {

namespace {
void Redraw() {
    // Without a world the value is still stored; there is just nothing to redraw.
    if (World::Exists())
        World::Current().RequestRedraw();
}
}  // namespace

void Image::SetSprite(std::string assetPath) {
    m_spritePath = std::move(assetPath);
    Redraw();
}

void Image::SetColor(const rt::Color& color) {
    m_color = color;
    Redraw();
}

void Image::SetShape(ImageShape shape, float cornerRadius) {
    m_shape = shape;
    m_cornerRadius = cornerRadius;
    Redraw();
}

void Image::SetOutlineWidth(float width) {
    m_outlineWidth = width;
    Redraw();
}

}  // namespace rt
