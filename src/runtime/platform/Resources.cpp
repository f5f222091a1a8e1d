/*
 * Finds assets by path and kind under one root folder, builds them, and keeps them in a table so
 * that repeated loads share one object. Load and Read both ask Kept first and then Make, which
 * answers template objects from the registered ones and sends the rest through the path check to
 * LoadFile; only Load stores the result. A failure gives null and a warning. An entry leaves the
 * table when it is unloaded, found to be unloaded, or replaced by a new registration.
 */
#include "runtime/platform/Resources.h"

#include <optional>
#include <vector>

#include <stb_image.h>

#include "runtime/core/Application.h"
#include "runtime/core/AudioClip.h"
#include "runtime/core/Debug.h"
#include "runtime/core/HostPlatform.h"
#include "runtime/core/JsonAsset.h"
#include "runtime/core/PrefabAsset.h"
#include "runtime/core/Sprite.h"
#include "runtime/core/TextAsset.h"
#include "runtime/platform/RegularFile.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Far above any packaged asset: a larger file is not one.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024 * 1024;

const char* KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::AudioClip:
            return "audio clip";
        case AssetKind::Text:
            return "text";
        case AssetKind::Json:
            return "JSON record";
        case AssetKind::Prefab:
            return "template object";
    }
    return "asset";
}

// The order decides between files of the same stem: "data" as text gives data.txt even when
// data.json lies beside it.
std::vector<std::string> Extensions(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return {".png"};
        case AssetKind::AudioClip:
            return {".wav", ".ogg"};
        case AssetKind::Text:
            return {".txt", ".json", ".csv", ".xml"};
        case AssetKind::Json:
            return {".json"};
        case AssetKind::Prefab:
            return {};
    }
    return {};
}

fs::path DefaultRoot() {
    if (fs::path named = HostPlatform::Current().AssetFolder(); !named.empty())
        return named;
    std::error_code error;
    // A program in /a/b tries /a/b/assets, /a/assets and /assets, and the nearest wins. The check
    // below ends the walk at the top, where a folder is its own parent.
    for (fs::path dir = Application::ProgramDirectory(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", error))
            return dir / "assets";
        if (dir == dir.parent_path())
            break;
    }
    return fs::current_path(error) / "assets";
}

// A relative path that stays inside the assets folder: no root, no "..".
bool IsAllowed(const std::string& path) {
    // A zero byte would cut the name short once it is passed on as a C string.
    if (path.empty() || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    fs::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return false;
    // Compares whole parts: "a..b" is allowed, while "a/../b" is refused although it stays inside.
    for (const auto& part : relative)
        if (part == "..")
            return false;
    return true;
}

// The file for the path and kind: the path itself when it carries one of the
// kind's extensions, else the path with each extension in turn.
std::optional<fs::path> FindFile(const fs::path& root, const std::string& path, AssetKind kind) {
    std::error_code error;
    std::vector<std::string> extensions = Extensions(kind);
    // For a sprite, "hero.png" matches as it stands. "v1.2" has the extension ".2", which is not
    // in the sprite list, so "v1.2.png" is tried.
    std::string given = fs::path(path).extension().string();
    for (const auto& extension : extensions)
        if (given == extension && fs::is_regular_file(root / path, error))
            return root / path;
    for (const auto& extension : extensions)
        if (fs::is_regular_file(root / (path + extension), error))
            return root / (path + extension);
    return std::nullopt;
}

}  // namespace

struct Resources::State {
    std::optional<fs::path> root;
    // The key is the path as the caller wrote it, so "hero" and "hero.png" are two entries for one
    // file.
    std::map<std::pair<std::string, AssetKind>, std::shared_ptr<Asset>> loaded;
    std::map<std::string, Prefab> prefabs;
};

Resources::State& Resources::Get() {
    static State state;
    return state;
}

fs::path Resources::Root() {
    State& state = Get();
    if (!state.root)
        state.root = DefaultRoot();
    return *state.root;
}

void Resources::SetRoot(fs::path root) {
    // Assets already in the table stay there and are still found by path; the new root counts only
    // for files read from now on.
    Get().root = std::move(root);
}

std::shared_ptr<Asset> Resources::Load(const std::string& path, AssetKind kind) {
    if (std::shared_ptr<Asset> kept = Kept(path, kind))
        return kept;
    std::shared_ptr<Asset> asset = Make(path, kind);
    // A failure is not remembered, so the next call looks again and warns again.
    if (asset)
        Get().loaded.emplace(std::make_pair(path, kind), asset);
    return asset;
}

std::shared_ptr<Asset> Resources::Read(const std::string& path, AssetKind kind) {
    if (std::shared_ptr<Asset> kept = Kept(path, kind))
        return kept;
    return Make(path, kind);
}

std::shared_ptr<Asset> Resources::Kept(const std::string& path, AssetKind kind) {
    State& state = Get();
    auto found = state.loaded.find(std::make_pair(path, kind));
    if (found == state.loaded.end())
        return nullptr;
    if (found->second->Loaded())
        return found->second;
    // Unloaded by a holder: read it again.
    state.loaded.erase(found);
    return nullptr;
}

std::shared_ptr<Asset> Resources::Make(const std::string& path, AssetKind kind) {
    if (kind == AssetKind::Prefab) {
        State& state = Get();
        auto prefab = state.prefabs.find(path);
        if (prefab == state.prefabs.end()) {
            Debug::LogWarning("Resources: no template object is registered as \"" + path + "\"");
            return nullptr;
        }
        return std::make_shared<PrefabAsset>(path, prefab->second);
    }
    if (!IsAllowed(path)) {
        Debug::LogWarning(
            "Resources: the path \"" + path +
            "\" is not allowed; asset paths are relative and stay inside the assets folder");
        return nullptr;
    }
    return LoadFile(path, kind);
}

std::shared_ptr<Asset> Resources::LoadFile(const std::string& path, AssetKind kind) {
    std::optional<fs::path> file = FindFile(Root(), path, kind);
    if (!file) {
        Debug::LogWarning(std::string("Resources: no ") + KindName(kind) + " \"" + path + "\" in " +
                          Root().string());
        return nullptr;
    }
    std::string error;
    std::optional<std::string> bytes = RegularFile::Read(file->string(), kMaxFileBytes, error);
    auto fail = [&](const std::string& why) {
        Debug::LogWarning(std::string("Resources: the ") + KindName(kind) + " " + file->string() +
                          " cannot be loaded: " + why);
        return nullptr;
    };
    if (!bytes)
        return fail("it cannot be read: " + error);

    switch (kind) {
        case AssetKind::Sprite: {
            int width = 0, height = 0, channels = 0;
            // The 4 asks for RGBA whatever the file holds. The size fits an int, because at most
            // 64 MiB, or 67108864 bytes, were read above.
            stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                                    static_cast<int>(bytes->size()), &width,
                                                    &height, &channels, 4);
            if (!pixels)
                return fail(stbi_failure_reason());
            RgbaImage image{width, height, {}};
            // Four bytes per pixel, so 2 by 3 pixels copy 24 bytes. The cast comes first, so the
            // product is computed in size_t. The image gets its own copy, because the decoder's
            // buffer is freed right after.
            image.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
            stbi_image_free(pixels);
            return std::make_shared<Sprite>(path, std::move(image));
        }
        case AssetKind::AudioClip: {
            std::vector<uint8_t> data(bytes->begin(), bytes->end());
            std::string why;
            auto info = AudioFileInfo::Read(data, &why);
            if (!info)
                return fail(why);
            return std::make_shared<AudioClip>(path, std::move(data), *info);
        }
        case AssetKind::Text:
            return std::make_shared<TextAsset>(path, std::move(*bytes));
        case AssetKind::Json: {
            try {
                return std::make_shared<JsonAsset>(path, nlohmann::ordered_json::parse(*bytes));
            } catch (const nlohmann::json::parse_error& error) {
                return fail("not valid JSON (near byte " + std::to_string(error.byte) + ")");
            }
        }
        // Never reached through Make, which answers this kind itself.
        case AssetKind::Prefab:
            break;
    }
    return nullptr;
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset)
        return;
    // All holders share this object, so they see it unloaded too; the table then drops it under
    // whatever path it was loaded.
    asset->Unload();
    std::erase_if(Get().loaded, [&](const auto& entry) { return entry.second == asset; });
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(Get().loaded, [](const auto& entry) {
        // A count of 1 is the table's own pointer; anything above it is a holder elsewhere, whose
        // asset must stay.
        if (entry.second.use_count() > 1)
            return false;
        entry.second->Unload();
        return true;
    });
}

size_t Resources::LoadedCount() {
    return Get().loaded.size();
}

void Resources::RegisterPrefab(const std::string& path, Prefab prefab) {
    State& state = Get();
    if (!prefab) {
        Debug::LogWarning("Resources: an empty template object cannot be registered as \"" + path +
                          "\"");
        return;
    }
    state.prefabs[path] = std::move(prefab);
    // Without this, Load would go on giving the asset made from the earlier template object.
    state.loaded.erase({path, AssetKind::Prefab});
}

}  // namespace rt
