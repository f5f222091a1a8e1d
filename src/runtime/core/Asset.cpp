/*
 * Derives an asset's short name from its path.
 */
#include "runtime/core/Asset.h"

namespace rt {

std::string Asset::Name() const {
    size_t slash = m_path.find_last_of('/');
    std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    // A leading dot is no extension, so ".json" stays whole.
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

}  // namespace rt
