#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// Where the app finds its files and keeps its data.
class AppPaths {
public:
    // Reads an environment variable; empty when it is unset.
    using GetEnv = std::function<std::optional<std::string>(const char*)>;
    static GetEnv ProcessEnv();

    // The data folder: the one given, else the host's, else $XDG_DATA_HOME/velmora, else
    // $HOME/.local/share/velmora. A relative XDG_DATA_HOME is ignored, as the
    // base-directory rules say. Empty, with the reason, when there is no home.
    static std::optional<std::filesystem::path> DataDir(const std::optional<std::string>& given,
                                                        const GetEnv& env, std::string* error);
    // Makes the folder (and its parents) when missing. Fails, with the
    // reason, when it cannot be made or is not a folder.
    static bool PrepareDataDir(const std::filesystem::path& dir, std::string* error);

    // `relative` under `start` or the nearest of its parents that has it.
    static std::optional<std::filesystem::path> FindUp(const std::filesystem::path& start,
                                                       const std::filesystem::path& relative);
    // The folder of the running program (argv0's when /proc is not there).
    static std::filesystem::path ExecutableDir(const char* argv0);
};

}  // namespace velmora
