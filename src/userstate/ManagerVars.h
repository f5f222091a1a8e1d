#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/AudioClip.h"
#include "runtime/core/Prefab.h"
#include "runtime/core/Sprite.h"

namespace velmora {

// The app template's shared asset record, shipped as the JSON resource
// "ManagerVarsContainer": each field names assets by path (a list of paths,
// one path, or null), or holds texts and numbers. Lists start empty and
// everything comes from the resource.
class ManagerVars {
public:
    static constexpr const char* kResourceName = "ManagerVarsContainer";

    // The record, loaded on first use and shared while the resource stays
    // loaded; null when the resource is missing or is not a JSON object. A
    // field of the wrong form keeps its default and is logged, a referenced
    // asset that does not load is an empty entry (lists keep their
    // positions); neither stops the rest from loading.
    static std::shared_ptr<ManagerVars> GetManagerVars();

    std::vector<std::shared_ptr<rt::Sprite>> bgThemeSpriteList;
    std::vector<std::shared_ptr<rt::Sprite>> platformThemeSpriteList;
    std::vector<std::shared_ptr<rt::Sprite>> skinSpriteList;
    std::vector<std::shared_ptr<rt::Sprite>> characterSkinSpriteList;
    rt::Prefab characterPre;
    rt::Prefab skinChooseItemPre;
    std::vector<std::string> skinNameList;
    std::vector<int32_t> skinPrice;
    rt::Prefab normalPlatformPre;
    std::vector<rt::Prefab> commonPlatformGroup;
    std::vector<rt::Prefab> grassPlatformGroup;
    std::vector<rt::Prefab> winterPlatformGroup;
    rt::Prefab spikePlatformLeft;
    rt::Prefab spikePlatformRight;
    rt::Prefab deathEffect;
    rt::Prefab diamondPre;
    float nextXPos = 0.554f;
    float nextYPos = 0.645f;
    std::shared_ptr<rt::AudioClip> jumpClip;
    std::shared_ptr<rt::AudioClip> fallClip;
    std::shared_ptr<rt::AudioClip> hitClip;
    std::shared_ptr<rt::AudioClip> diamondClip;
    std::shared_ptr<rt::AudioClip> buttonClip;
    std::shared_ptr<rt::Sprite> musicOn;
    std::shared_ptr<rt::Sprite> musicOff;
};

}  // namespace velmora
