#pragma once

#include <functional>
#include <string>

#include "runtime/core/Delegate.h"

namespace rt {

// Scenes are builders registered by name. Loading happens at the end of the
// frame: objects not kept across loads are destroyed, then the builder makes
// the new scene's objects, whose components wake as they are added.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static const Builder* FindBuilder(const std::string& name);
    // Loads at the end of the current frame; an unknown name is logged and
    // the current scene stays.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
    // Raised after a scene was built, with its name.
    static Delegate<const std::string&>& SceneLoaded();
};

}  // namespace rt
