/*
 * Holds the table of builders by name, while the active scene and load requests belong to the
 * current World.
 */
#include "runtime/core/SceneManager.h"

#include <map>

#include "runtime/core/World.h"

namespace rt {

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    // Built on first use, so a Register call made during static initialization finds a ready map.
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
    auto it = Builders().find(name);
    // The pointer survives later registrations, since map nodes do not move; registering the same
    // name again changes the builder it points to.
    return it == Builders().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    World::Current().RequestSceneLoad(name);
}

const std::string& SceneManager::ActiveSceneName() {
    return World::Current().ActiveSceneName();
}

Delegate<const std::string&>& SceneManager::SceneLoaded() {
    static Delegate<const std::string&> loaded;
    return loaded;
}

}  // namespace rt
