#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/AssetToLoad.h"
#include "framework/Singleton.h"
#include "runtime/core/Asset.h"

namespace velmora {

// A process-wide cache of packaged assets by path. The first request for a
// path loads it through the platform with the kind given then; later requests
// return the same asset, whatever kind they name. Paths are kept in the order
// of their first load; a request for a cached path first lets the oldest go
// while more than 50 are held (a new path never evicts, so 51 may be held
// until the next cached request). A path that found nothing is cached empty.
// Main thread only.
class ResManager : public Singleton<ResManager> {
public:
    static constexpr size_t kMaxCached = 50;

    // An empty path gives null and caches nothing. When the eviction that a
    // cached request runs lets that very path go, it is loaded again and
    // becomes the youngest.
    std::shared_ptr<rt::Asset> LoadAsset(const std::string& assetName,
                                         rt::AssetKind systemTypeInstance);
    // Releases the path's asset through the platform and forgets the path;
    // an unknown path is ignored.
    void UnLoadAsset(const std::string& assetName);
    // Forgets every path (without releasing them one by one), then asks the
    // platform to release every asset nothing holds.
    void UnLoadAll();

    // The cached paths, oldest first.
    const std::vector<std::string>& CachedPaths() const { return listName; }

private:
    friend class Singleton<ResManager>;
    ResManager() = default;

    void ClearUp();

    std::map<std::string, AssetToLoad> loadedAssetDict;
    std::vector<std::string> listName;
};

}  // namespace velmora
