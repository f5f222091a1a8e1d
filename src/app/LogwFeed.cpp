/*
 * Connects the device panel's console to Logw. The feed keeps no lines of its own: its calls go to
 * Logw's static functions, so it shows whatever Logw holds at that moment.
 */
#include "app/LogwFeed.h"

#include <memory>

#include "runtime/core/GameObject.h"
#include "runtime/platform/DevicePanel.h"
#include "util/Logw.h"

namespace velmora {

rt::GameObject& LogwFeed::Install() {
    rt::GameObject& object = rt::GameObject::Create("LogConsole");
    rt::DontDestroyOnLoad(object);
    object.AddComponent<Logw>().SetEnabled(false);
    rt::DevicePanel::Instance().SetConsole(std::make_shared<LogwFeed>());
    return object;
}

size_t LogwFeed::LineCount() const {
    return Logw::LineCount();
}

std::string_view LogwFeed::Line(size_t index) const {
    return Logw::Line(index);
}

void LogwFeed::Clear() {
    Logw::Clear();
}

}  // namespace velmora
