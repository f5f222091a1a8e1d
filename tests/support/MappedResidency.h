#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// Kilobytes of this process's memory that the mappings of `path` hold
// resident, from the kernel's account of the process's mappings.
inline long ResidentKbOfMappings(const std::string& path) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool ofPath = false;
    long kb = 0;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            // "<range> <perms> <offset> <device> <inode> <path>"
            std::string perms, offset, device, inode, name;
            fields >> perms >> offset >> device >> inode >> name;
            ofPath = name == path;
        } else if (ofPath && first == "Rss:") {
            long value = 0;
            fields >> value;
            kb += value;
        }
    }
    return kb;
}

}  // namespace testing_support
