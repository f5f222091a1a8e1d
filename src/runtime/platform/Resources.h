#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/core/Asset.h"
#include "runtime/core/Prefab.h"

namespace rt {

// Packaged assets, loaded by a path relative to the assets folder and a kind.
// A path may name the file ("flags/jp.png") or leave out its extension
// ("Audio/click"), which is then looked for by kind: .png for sprites,
// .wav then .ogg for audio clips, .txt, .json, .csv, .xml for texts, .json
// for JSON records. Template objects are not files: they are registered by
// path.
//
// A loaded asset is kept and the same object is given for the same path and
// kind until it is unloaded. A path that is missing, not allowed (absolute,
// or leaving the assets folder) or whose file cannot be decoded gives null
// and one log line. Main thread only.
class Resources {
public:
    // The assets folder. By default the "assets" folder next to the running
    // program or in the nearest of its parents that has one.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);

    static std::shared_ptr<Asset> Load(const std::string& path, AssetKind kind);
    // The asset as its own type: Load<Sprite>("flags/jp").
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, T::kKind));
    }

    // As Load, but an asset not loaded yet is read for the caller alone and
    // not kept: for a caller that keeps what it needs of it (a texture).
    static std::shared_ptr<Asset> Read(const std::string& path, AssetKind kind);
    template <class T>
    static std::shared_ptr<T> Read(const std::string& path) {
        return std::static_pointer_cast<T>(Read(path, T::kKind));
    }

    // Releases the asset's contents now (holders keep an empty asset) and
    // forgets it; the next Load reads it again.
    static void UnloadAsset(const std::shared_ptr<Asset>& asset);
    // Releases and forgets every loaded asset that nothing else holds.
    static void UnloadUnusedAssets();
    // How many assets are loaded and kept.
    static size_t LoadedCount();

    // A template object under an assets path; registering a path again
    // replaces the builder for later loads.
    static void RegisterPrefab(const std::string& path, Prefab prefab);

private:
    struct State;
    static State& Get();
    // The kept asset, if it is loaded.
    static std::shared_ptr<Asset> Kept(const std::string& path, AssetKind kind);
    static std::shared_ptr<Asset> Make(const std::string& path, AssetKind kind);
    static std::shared_ptr<Asset> LoadFile(const std::string& path, AssetKind kind);
};

}  // namespace rt
