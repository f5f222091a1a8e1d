#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/frontend/FrontEnd.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace testing_support {

// A headless front end on a virtual-clock world: a 540 x 960 phone screen
// (half the reference canvas) and no device panel, unless asked otherwise.
class FrontEndFixture : public ::testing::Test {
protected:
    explicit FrontEndFixture(bool devicePanel = false,
                             rt::FrontEnd::Drawing drawing = rt::FrontEnd::Drawing::OnChange) {
        rt::FrontEnd::Options options;
        options.drawing = drawing;
        options.mode = rt::FrontEnd::Mode::Headless;
        options.size = devicePanel ? glm::ivec2{860, 960} : glm::ivec2{540, 960};
        options.devicePanel = devicePanel;
        frontEnd = std::make_unique<rt::FrontEnd>(test.World(), options);
    }

    // An object with a rectangle centred on a canvas point (y up) and,
    // unless the colour is null, an Image of that colour.
    static rt::GameObject& Widget(const std::string& name, glm::vec2 center, glm::vec2 size,
                                  rt::GameObject* parent = nullptr,
                                  std::optional<rt::Color> color = rt::Color{}) {
        auto& object = rt::GameObject::Create(name, parent);
        auto& rect = object.AddComponent<rt::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        if (parent) {
            // Children here are placed on the canvas, not in their parent.
            glm::vec2 origin = ParentOrigin(*parent);
            center -= origin;
        }
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        if (color)
            object.AddComponent<rt::Image>().SetColor(*color);
        return object;
    }

    // The colour on the phone screen at a canvas point, after drawing what is due.
    std::array<uint8_t, 4> Pixel(glm::vec2 canvas) {
        auto image = frontEnd->CapturePhone();
        EXPECT_TRUE(image);
        if (!image)
            return {};
        glm::vec2 p = frontEnd->Layout().CanvasToPixel(canvas) - frontEnd->Layout().Phone().Min();
        return image->At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // SDL events in window coordinates, as the loop would feed them.
    void MouseButton(glm::vec2 canvas, bool down) {
        glm::vec2 at = frontEnd->CanvasToWindow(canvas);
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        frontEnd->HandleEvent(event);
    }
    void Click(glm::vec2 canvas, glm::vec2 releaseAt) {
        MouseButton(canvas, true);
        MouseButton(releaseAt, false);
        test.Frames(3);
    }
    void Click(glm::vec2 canvas) { Click(canvas, canvas); }
    void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        frontEnd->HandleEvent(event);
        test.Frames(1);
    }
    void Type(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        text.copy(event.text.text, sizeof event.text.text - 1);
        frontEnd->HandleEvent(event);
        test.Frames(1);
    }

    TestWorld test;
    std::unique_ptr<rt::FrontEnd> frontEnd;

private:
    static glm::vec2 ParentOrigin(const rt::GameObject& parent) {
        auto* rect = parent.GetComponent<rt::RectTransform>();
        rt::RectTransform::Rect r = rect->CanvasRect();
        return {r.x, r.y};
    }
};

// Whether two colours are within a few steps of each other.
inline bool Near(const std::array<uint8_t, 4>& a, const std::array<uint8_t, 4>& b,
                 int tolerance = 3) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

inline std::array<uint8_t, 4> Rgb(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb), 255};
}

}  // namespace testing_support
