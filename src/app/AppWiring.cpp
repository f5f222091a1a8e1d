#include "app/AppWiring.h"

#include "runtime/Application.h"
#include "runtime/GameObject.h"
#include "runtime/Resources.h"
#include "runtime/Sprite.h"
#include "runtime/SpriteCache.h"
#include "sim/Phone.h"

namespace velmora {

std::shared_ptr<sim::Phone> AppWiring::Assemble(AppOptions::Mode mode) {
    const bool phone = mode == AppOptions::Mode::Phone;
    rt::Application::SetPlatform(phone ? rt::RuntimePlatform::Android
                                       : rt::RuntimePlatform::Desktop);
    rt::SpriteCache::SetLoader([](const std::string& path) -> std::optional<rt::RgbaImage> {
        auto sprite = rt::Resources::Load<rt::Sprite>(path);
        if (!sprite)
            return std::nullopt;
        return sprite->Image();
    });
    std::shared_ptr<sim::Phone> installed;
    if (phone) {
        installed = sim::Phone::Install();
        installed->AttachScreen();
    }
    return installed;
}

}  // namespace velmora
