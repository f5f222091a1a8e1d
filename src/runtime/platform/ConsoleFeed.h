#pragma once

#include <cstddef>
#include <string_view>

namespace rt {

// The lines of the app's on-screen log as the device panel's console reads
// them, one at a time, so that drawing the visible rows costs the same
// however long the log is. The app supplies it. Main thread only.
class ConsoleFeed {
public:
    virtual ~ConsoleFeed() = default;
    virtual size_t LineCount() const = 0;
    // Valid until the log next changes; index below LineCount().
    virtual std::string_view Line(size_t index) const = 0;
    // Empties the log, as its own "Clear Log" button does.
    virtual void Clear() = 0;
};

}  // namespace rt
