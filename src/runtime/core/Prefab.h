#pragma once

#include <functional>

#include "runtime/core/GameObject.h"

namespace rt {

// A template object: a builder that makes a fresh copy under a parent.
// Copies are built, not cloned, so references inside a copy always point at
// that copy's own objects.
using Prefab = std::function<GameObject&(GameObject* parent)>;

inline GameObject& Instantiate(const Prefab& prefab, GameObject* parent) {
    return prefab(parent);
}

}  // namespace rt
