#pragma once

#include "runtime/core/Asset.h"
#include "runtime/core/Prefab.h"

namespace rt {

// A template object registered under an assets path.
class PrefabAsset : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Prefab;

    PrefabAsset(std::string path, Prefab builder)
        : Asset(kKind, std::move(path)), m_builder(std::move(builder)) {}

    // Empty once unloaded.
    const Prefab& Builder() const { return m_builder; }

private:
    void Release() override { m_builder = nullptr; }
    Prefab m_builder;
};

}  // namespace rt
