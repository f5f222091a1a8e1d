#pragma once

#include <nlohmann/json.hpp>

#include "runtime/core/Asset.h"

namespace rt {

// A JSON record file, with its keys in the order the file has them.
class JsonAsset : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Json;

    JsonAsset(std::string path, nlohmann::ordered_json json)
        : Asset(kKind, std::move(path)), m_json(std::move(json)) {}

    // Null once unloaded.
    const nlohmann::ordered_json& Json() const { return m_json; }

private:
    void Release() override { m_json = nullptr; }
    nlohmann::ordered_json m_json;
};

}  // namespace rt
