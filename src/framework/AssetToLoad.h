#pragma once

#include <memory>
#include <string>

#include "runtime/core/Asset.h"

namespace velmora {

// The asset cache's record of one path: what the platform gave for it
// (possibly nothing) and the path itself.
struct AssetToLoad {
    std::shared_ptr<rt::Asset> Asset;
    std::string AssetName;
};

}  // namespace velmora
