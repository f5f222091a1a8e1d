/*
 * Settles between GL and software drawing: an explicit preference wins outright, and only Auto
 * looks at whether a GPU was found.
 */
#include "runtime/frontend/RendererChoice.h"

#include <filesystem>

namespace rt {

// The match is exact and case-sensitive; on other text `*preference` keeps its value.
bool RendererChoice::Parse(std::string_view text, Preference* preference) {
    if (text == "auto")
        *preference = Preference::Auto;
    else if (text == "gpu")
        *preference = Preference::Gpu;
    else if (text == "software")
        *preference = Preference::Software;
    else
        return false;
    return true;
}

RendererChoice::Decision RendererChoice::Decide(Preference preference, bool gpuPresent) {
    switch (preference) {
        case Preference::Gpu:
            return {false, "asked for with --renderer gpu"};
        case Preference::Software:
            return {true, "asked for with --renderer software"};
        case Preference::Auto:
            break;
    }
    if (gpuPresent)
        return {false, "a GPU render node is present"};
    return {true, "no GPU render node found, so GL would be drawn in software too"};
}

bool RendererChoice::GpuPresent() {
    std::error_code error;
    // With the error code, a missing directory counts as no GPU instead of throwing.
    std::filesystem::directory_iterator it("/dev/dri", error);
    if (error)
        return false;
    for (const auto& entry : it)
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            return true;
    return false;
}

}  // namespace rt
