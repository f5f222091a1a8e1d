#pragma once

#include <string>

namespace rt {

enum class AssetKind { Sprite, AudioClip, Text, Json, Prefab };

// Something loaded from the assets folder by Resources. Holders share it;
// Unload() releases its contents at once, after which it stays a valid,
// empty object with Loaded() false.
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    AssetKind Kind() const { return m_kind; }
    // The path it was loaded by, relative to the assets folder.
    const std::string& Path() const { return m_path; }
    // The last part of the path without its extension ("Audio/click.wav" gives "click").
    std::string Name() const;
    bool Loaded() const { return m_loaded; }

    void Unload() {
        if (!m_loaded)
            return;
        m_loaded = false;
        Release();
    }

protected:
    Asset(AssetKind kind, std::string path) : m_kind(kind), m_path(std::move(path)) {}
    // Frees what the asset holds.
    virtual void Release() = 0;

private:
    AssetKind m_kind;
    std::string m_path;
    bool m_loaded = true;
};

}  // namespace rt
