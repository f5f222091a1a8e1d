/*
 * Answers the host's questions on Linux and restarts the program in place. The data folder is
 * reported as none and the asset folder as an empty path.
 */
#include "runtime/core/DesktopPlatform.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace rt {

std::optional<std::filesystem::path> DesktopPlatform::DataFolder() const {
    return std::nullopt;
}

std::filesystem::path DesktopPlatform::ProgramFolder() const {
    std::error_code error;
    // With an error code the call does not throw; a failed read ends in an empty path.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path DesktopPlatform::AssetFolder() const {
    return {};
}

std::string DesktopPlatform::HttpLibrary() const {
    // The interface libcurl has kept since 2006.
    return "libcurl.so.4";
}

int DesktopPlatform::Restart(const std::vector<std::string>& args) const {
    // execv replaces the process without flushing stdio, so buffered output would be lost.
    std::fflush(nullptr);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null.
    argv.push_back(nullptr);
    // The running program itself, wherever the first argument points.
    execv("/proc/self/exe", argv.data());
    // Reached only when execv fails, since success does not return.
    std::fprintf(stderr, "velmora: cannot start again: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace rt
