#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// Reads whole files that come from outside (settings, scenarios) with a size
// limit: only a regular file is read, so a device never exhausts memory and
// a FIFO never blocks; a file past the limit is refused, also one that grows
// while it is read.
class RegularFile {
public:
    // The bytes of the file, or nothing with the reason in `error` ("no such
    // file", "not a regular file", "larger than N bytes", ...).
    static std::optional<std::string> Read(const std::string& path, std::uintmax_t maxBytes,
                                           std::string& error);
};

}  // namespace rt
