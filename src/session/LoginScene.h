#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "runtime/core/Component.h"

namespace velmora {

// The start-up scene's progress holder. The session manager writes the
// progress target and the phase times; the splash view reads them. Each
// phase time first holds the running time at which its phase began and,
// once the phase has succeeded, its duration in seconds.
class LoginScene : public rt::Component {
public:
    void Awake() override;

    // From 0 to 1: 0.15 started, 0.3 host SDK up, 0.45 guest logged in,
    // 0.65 login verified.
    float target = 0.0f;
    float sdkInitTime = 0.0f;
    float sdkLoginTime = 0.0f;
    float veriflLoginTime = 0.0f;
    float getInfoTime = 0.0f;

private:
    // Kept from the template's layout; nothing reads them.
    [[maybe_unused]] glm::vec3 startPos{0.0f};
    [[maybe_unused]] glm::vec3 endPos{0.0f};
    [[maybe_unused]] float timer = 0.0f;
    [[maybe_unused]] bool canLoad = false;
    [[maybe_unused]] bool needUpdate = true;
    std::string userid;
};

}  // namespace velmora
