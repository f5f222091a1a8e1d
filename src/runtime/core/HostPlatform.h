#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// What the system around the app decides and differs between a desktop and
// a phone: where data and the program's files live, how the app starts
// again, where the HTTP library comes from. The desktop's answers hold
// until a host installs its own (a Java-first start does, from what the
// activity hands over).
class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    // The folder the host gives the app for its data; none on a desktop,
    // where the data folder follows the XDG base-directory rules.
    virtual std::optional<std::filesystem::path> DataFolder() const = 0;
    // The folder of the program's own files (modules, jars); empty when it
    // cannot be told.
    virtual std::filesystem::path ProgramFolder() const = 0;
    // The assets folder the host names; empty to look for assets/ from the
    // program's folder up.
    virtual std::filesystem::path AssetFolder() const = 0;
    // The file the HTTP library is loaded from.
    virtual std::string HttpLibrary() const = 0;
    // Ends this process and starts the app again with the same arguments;
    // returns (with the exit status to use) only when that failed.
    virtual int Restart(const std::vector<std::string>& args) const = 0;

    static const HostPlatform& Current();
    // Installs the host's answers; nullptr puts the desktop's back.
    static void Install(std::shared_ptr<const HostPlatform> platform);
};

}  // namespace rt
