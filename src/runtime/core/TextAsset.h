#pragma once

#include <string>

#include "runtime/core/Asset.h"

namespace rt {

// The contents of a text file, as its bytes (UTF-8).
class TextAsset : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    TextAsset(std::string path, std::string text)
        : Asset(kKind, std::move(path)), m_text(std::move(text)) {}

    // Empty once unloaded.
    const std::string& Text() const { return m_text; }

private:
    void Release() override { m_text = {}; }
    std::string m_text;
};

}  // namespace rt
