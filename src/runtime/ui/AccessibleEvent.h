#pragma once

#include <cstdint>
#include <string>

#include "runtime/ui/AccessibleState.h"

namespace rt {

// A change between two accessibility trees, as a screen reader hears of it.
struct AccessibleEvent {
    enum class Kind {
        // `child` came under `id` at `index` / went from there.
        ChildAdded,
        ChildRemoved,
        NameChanged,
        // An edit field's or a text's text; `text` holds the new one.
        TextChanged,
        // `state` became `on`.
        StateChanged,
        // The keyboard focus moved to `id`.
        FocusChanged,
        // A live region's new text, to be spoken: `text`, at `path`.
        Announcement,
    };

    Kind kind = Kind::NameChanged;
    uint64_t id = 0;
    uint64_t child = 0;
    int index = 0;
    AccessibleState state = AccessibleState::Showing;
    bool on = false;
    std::string text;
    std::string oldText;
    std::string path;
};

}  // namespace rt
