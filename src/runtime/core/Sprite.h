#pragma once

#include <utility>

#include "runtime/core/Asset.h"
#include "runtime/core/RgbaImage.h"

namespace rt {

// A picture decoded from a PNG file; the front end makes textures from it.
class Sprite : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;

    Sprite(std::string path, RgbaImage image)
        : Asset(kKind, std::move(path)), m_image(std::move(image)) {}

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    // Empty once unloaded.
    const RgbaImage& Image() const { return m_image; }
    // The picture moved out, for a holder that turns it into something else;
    // the sprite is unloaded after.
    RgbaImage TakeImage() {
        RgbaImage image = std::move(m_image);
        Unload();
        return image;
    }

private:
    void Release() override { m_image = {}; }
    RgbaImage m_image;
};

}  // namespace rt
