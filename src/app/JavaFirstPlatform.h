#pragma once

#include <filesystem>

#include "runtime/core/HostPlatform.h"

namespace velmora {

// The host's answers when Java starts the app: the data and asset folders
// the activity handed over (as an Android Context gives them), the folder
// the native library was loaded from for the program's own files, and a
// restart that starts the whole Java process again.
class JavaFirstPlatform : public rt::HostPlatform {
public:
    JavaFirstPlatform(std::filesystem::path dataFolder, std::filesystem::path assetFolder,
                      std::filesystem::path libraryFolder);

    std::optional<std::filesystem::path> DataFolder() const override;
    std::filesystem::path ProgramFolder() const override;
    std::filesystem::path AssetFolder() const override;
    std::string HttpLibrary() const override;
    // The whole Java process starts again: its own command line, with the
    // app's arguments after the launcher's "--" replaced by these.
    int Restart(const std::vector<std::string>& args) const override;

private:
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_assetFolder;
    std::filesystem::path m_libraryFolder;
};

}  // namespace velmora
