/*
 * Answers the app's questions about its host from three folders fixed at construction, and leaves
 * the HTTP library and the actual restart to DesktopPlatform. Restart first rebuilds the Java
 * command line from /proc, so it works only where that file exists.
 */
#include "app/JavaFirstPlatform.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/core/DesktopPlatform.h"

namespace velmora {

JavaFirstPlatform::JavaFirstPlatform(std::filesystem::path dataFolder,
                                     std::filesystem::path assetFolder,
                                     std::filesystem::path libraryFolder)
    : m_dataFolder(std::move(dataFolder)),
      m_assetFolder(std::move(assetFolder)),
      m_libraryFolder(std::move(libraryFolder)) {}

std::optional<std::filesystem::path> JavaFirstPlatform::DataFolder() const {
    // An empty path means that Java gave no folder.
    if (m_dataFolder.empty())
        return std::nullopt;
    return m_dataFolder;
}

std::filesystem::path JavaFirstPlatform::ProgramFolder() const {
    return m_libraryFolder;
}

std::filesystem::path JavaFirstPlatform::AssetFolder() const {
    return m_assetFolder;
}

std::string JavaFirstPlatform::HttpLibrary() const {
    return rt::DesktopPlatform().HttpLibrary();
}

int JavaFirstPlatform::Restart(const std::vector<std::string>& args) const {
    // The Java process's own command line: NUL-separated arguments.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::string> java;
    for (size_t start = 0; start < text.size();) {
        // Each NUL ends one argument, and empty arguments are kept: "a", NUL, NUL, "b", NUL gives
        // "a", "" and "b".
        size_t end = text.find('\0', start);
        if (end == std::string::npos)
            end = text.size();
        java.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (java.empty()) {
        std::fprintf(stderr, "velmora: cannot start again: the command line cannot be read\n");
        return 1;
    }
    // The launcher's part stays; after its "--" come the app's arguments for
    // the fresh start.
    if (auto split = std::find(java.begin(), java.end(), "--");
        split != java.end() && !args.empty()) {
        // args[0] is the program's name and is dropped: "java Main -- a b" with {"velmora", "c"}
        // becomes "java Main -- c". Without a "--", or with no args at all, the old command line
        // is used unchanged.
        java.erase(split + 1, java.end());
        java.insert(java.end(), args.begin() + 1, args.end());
    }
    return rt::DesktopPlatform().Restart(java);
}

}  // namespace velmora
