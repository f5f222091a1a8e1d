/*
 * Stores an image's look and asks for a redraw on each set, even when the new value equals the
 * old, unlike RectTransform's setters.
 */
#include "runtime/ui/Image.h"

#include "runtime/core/World.h"

namespace rt {

void Image::SetSprite(std::string assetPath) {
    m_spritePath = std::move(assetPath);
    World::NoteRedraw();
}

void Image::SetColor(const rt::Color& color) {
    m_color = color;
    World::NoteRedraw();
}

void Image::SetShape(ImageShape shape, float cornerRadius) {
    m_shape = shape;
    m_cornerRadius = cornerRadius;
    World::NoteRedraw();
}

void Image::SetOutlineWidth(float width) {
    m_outlineWidth = width;
    World::NoteRedraw();
}

}  // namespace rt
