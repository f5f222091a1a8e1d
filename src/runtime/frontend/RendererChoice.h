#pragma once

#include <string>
#include <string_view>

namespace rt {

// Which renderer a window draws with. A GPU draws through GL; without one,
// GL would be rasterised in software by the driver, which costs far more
// time and memory at start than SDL's own software renderer for the same
// picture, so `Auto` takes the software path there.
class RendererChoice {
public:
    enum class Preference { Auto, Gpu, Software };
    struct Decision {
        bool software;
        std::string reason;  // for the log line
    };

    // "auto", "gpu" or "software"; false for anything else.
    static bool Parse(std::string_view text, Preference* preference);
    static Decision Decide(Preference preference, bool gpuPresent);
    // Whether the machine has a GPU render node.
    static bool GpuPresent();
};

}  // namespace rt
