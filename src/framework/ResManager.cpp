/*
 * Keeps a map for lookup by path and a list that records load order, changed together so that both
 * hold the same paths. Lookups go through the map, while eviction takes the front of the list.
 */
#include "framework/ResManager.h"

#include <algorithm>

#include "runtime/platform/Resources.h"

namespace velmora {

std::shared_ptr<rt::Asset> ResManager::LoadAsset(const std::string& assetName,
                                                 rt::AssetKind systemTypeInstance) {
    if (assetName.empty())
        return nullptr;
    // The lookup below comes after the eviction because ClearUp may erase this very path, which
    // would leave an earlier iterator dangling.
    if (loadedAssetDict.contains(assetName))
        ClearUp();
    auto found = loadedAssetDict.find(assetName);
    if (found != loadedAssetDict.end())
        return found->second.Asset;

    AssetToLoad record{rt::Resources::Load(assetName, systemTypeInstance), assetName};
    listName.push_back(assetName);
    return loadedAssetDict.emplace(assetName, std::move(record)).first->second.Asset;
}

void ResManager::ClearUp() {
    while (listName.size() > kMaxCached) {
        const std::string oldest = listName.front();  // a copy: the list changes under it
        UnLoadAsset(oldest);
    }
}

void ResManager::UnLoadAsset(const std::string& name) {
    // A copy, in case the name given lives in the list it is erased from.
    const std::string assetName = name;
    auto found = loadedAssetDict.find(assetName);
    if (found == loadedAssetDict.end())
        return;
    if (found->second.Asset)
        rt::Resources::UnloadAsset(found->second.Asset);
    loadedAssetDict.erase(found);
    std::erase(listName, assetName);
}

void ResManager::UnLoadAll() {
    // The cache's own references go first; otherwise the platform would still see these assets as
    // held and keep them.
    loadedAssetDict.clear();
    listName.clear();
    rt::Resources::UnloadUnusedAssets();
}

}  // namespace velmora
