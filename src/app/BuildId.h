#pragma once

namespace velmora {

// Which build this program is: the source's commit as the build found it
// ("-dirty" with changes not committed), or "unknown" outside a checkout.
class BuildId {
public:
    static const char* Text();
};

}  // namespace velmora
