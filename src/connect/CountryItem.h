#pragma once

#include <string>

namespace velmora {

// One country of the picker, set by the scene. The info panel's list holds
// the only copy; rows and the picked country share it by pointer.
struct CountryItem {
    std::string Name;  // the display name
    std::string Icon;  // the flag, a sprite path under assets/
};

}  // namespace velmora
