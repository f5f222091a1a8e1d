#pragma once

#include "runtime/core/HostPlatform.h"

namespace rt {

// The desktop's answers: the running program's folder from /proc, the
// system's libcurl, a restart by executing the program again.
class DesktopPlatform : public HostPlatform {
public:
    std::optional<std::filesystem::path> DataFolder() const override;
    std::filesystem::path ProgramFolder() const override;
    std::filesystem::path AssetFolder() const override;
    std::string HttpLibrary() const override;
    int Restart(const std::vector<std::string>& args) const override;
};

}  // namespace rt
