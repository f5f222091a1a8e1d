/*
 * Keeps one headless front end for the current world and takes pictures from it. Capture and
 * Picture both go through FrontEnd, which looks the component up on each call instead of holding a
 * static pointer, so no reference is left behind once the object has been destroyed. The front end
 * is built from the current world when it is first needed and reused after that.
 */
#include "app/ScenarioScreen.h"

#include <filesystem>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace velmora {

rt::FrontEnd* ScenarioScreen::FrontEnd(std::string* error) {
    auto* screen = rt::FindObjectOfType<ScenarioScreen>();
    if (!screen) {
        rt::GameObject& object = rt::GameObject::Create("ScenarioScreen");
        rt::DontDestroyOnLoad(object);
        screen = &object.AddComponent<ScenarioScreen>();
    }
    if (!screen->m_frontEnd) {
        rt::FrontEnd::Options options;
        options.mode = rt::FrontEnd::Mode::Headless;
        options.size = {540, 960};
        options.devicePanel = false;
        // Nobody watches a scenario's screen: it draws only for a picture.
        options.drawing = rt::FrontEnd::Drawing::OnCapture;
        try {
            screen->m_frontEnd = std::make_unique<rt::FrontEnd>(rt::World::Current(), options);
        } catch (const std::exception& e) {
            // The component stays, with m_frontEnd still empty, so the next call tries to build
            // the front end again.
            if (error)
                *error = e.what();
            return nullptr;
        }
    }
    return screen->m_frontEnd.get();
}

bool ScenarioScreen::Capture(const std::string& fileName, std::string* error) {
    rt::FrontEnd* frontEnd = FrontEnd(error);
    if (!frontEnd)
        return false;
    auto path = std::filesystem::path(rt::Application::PersistentDataPath()) / fileName;
    return frontEnd->SaveScreenshot(path.string(), error);
}

std::optional<rt::RgbaImage> ScenarioScreen::Picture() {
    std::string error;
    rt::FrontEnd* frontEnd = FrontEnd(&error);
    if (!frontEnd) {
        rt::Debug::LogError("no screen for a picture: " + error);
        return std::nullopt;
    }
    return frontEnd->CapturePhone();
}

}  // namespace velmora
