#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// The font files the front end draws with, found at fixed locations of the
// distribution's font packages (no font configuration service is asked).
struct FontFiles {
    std::string regular;
    std::string bold;        // the regular file when no bold one is found
    std::string cjkRegular;  // empty when the CJK font is missing
    std::string cjkBold;     // the CJK regular file when no bold one is found
};

class FontLocator {
public:
    struct Candidates {
        std::vector<std::string> regular;
        std::vector<std::string> bold;
        std::vector<std::string> cjkRegular;
        std::vector<std::string> cjkBold;
    };
    // DejaVu Sans (fonts-dejavu-core) and Noto Sans CJK (fonts-noto-cjk).
    static const Candidates& Standard();

    // The first existing file of each list. Without a regular font there is
    // nothing to draw text with: none is returned and `error` names the
    // files looked for and the package to install. A missing CJK font is
    // allowed; `warning` then says that Chinese text cannot be shown.
    static std::optional<FontFiles> Locate(const Candidates& candidates, std::string* error,
                                           std::string* warning);

    // The face of the CJK collection with the simplified Chinese glyph shapes.
    static constexpr int kCjkSimplifiedChineseFace = 2;
};

}  // namespace rt
