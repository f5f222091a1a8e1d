/*
 * Works out where the app's files and data live, keeping no state of its own. DataDir only picks a
 * path, and PrepareDataDir is the step that then touches the disk. The environment comes in as a
 * function, so a caller can put its own lookup in place of the process's.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

#include "runtime/core/Application.h"
#include "runtime/core/HostPlatform.h"

namespace velmora {

namespace fs = std::filesystem;

AppPaths::GetEnv AppPaths::ProcessEnv() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, so DataDir goes on to its next
        // choice.
        if (!value || !*value)
            return std::nullopt;
        return std::string(value);
    };
}

std::optional<fs::path> AppPaths::DataDir(const std::optional<std::string>& given,
                                          const GetEnv& env, std::string* error) {
    if (given)
        return fs::path(*given);
    if (auto hosted = rt::HostPlatform::Current().DataFolder())
        return *hosted;
    if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "velmora";
    if (auto home = env("HOME"); home && fs::path(*home).is_absolute())
        return fs::path(*home) / ".local" / "share" / "velmora";
    if (error)
        *error = "no data folder: set XDG_DATA_HOME or HOME, or give --data-dir";
    return std::nullopt;
}

bool AppPaths::PrepareDataDir(const fs::path& dir, std::string* error) {
    std::error_code ec;
    if (fs::exists(dir, ec)) {
        if (fs::is_directory(dir, ec))
            return true;
        if (error)
            *error = "data folder '" + dir.string() + "' exists and is not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) {
        if (error)
            *error = "cannot make data folder '" + dir.string() + "': " + ec.message();
        return false;
    }
    return true;
}

std::optional<fs::path> AppPaths::FindUp(const fs::path& start, const fs::path& relative) {
    std::error_code ec;
    // The canonical form resolves links and `..`, so each step to the parent below really goes one
    // folder up. If that fails, the walk starts from the path as given.
    fs::path dir = fs::weakly_canonical(start, ec);
    if (ec)
        dir = start;
    while (true) {
        fs::path candidate = dir / relative;
        if (fs::exists(candidate, ec))
            return candidate;
        // The root is its own parent, and a relative path runs out of parents; either one ends the
        // walk.
        if (!dir.has_parent_path() || dir.parent_path() == dir)
            return std::nullopt;
        dir = dir.parent_path();
    }
}

fs::path AppPaths::ExecutableDir(const char* argv0) {
    fs::path dir = rt::Application::ProgramDirectory();
    if (dir.empty() && argv0) {
        std::error_code ec;
        dir = fs::absolute(argv0, ec).parent_path();
    }
    return dir;
}

}  // namespace velmora
