/*
 * Picks font files by trying fixed paths in order and taking the first regular file in each list.
 * Locate gives up with an error when no regular text face exists, while a missing bold face
 * borrows its regular counterpart's path. A missing regular CJK face costs only a warning that
 * names the paths tried.
 */
#include "runtime/frontend/FontLocator.h"

#include <filesystem>

namespace rt {

namespace {
std::string FirstExisting(const std::vector<std::string>& paths) {
    // With an error code passed in, a path that cannot be examined counts as not found instead of
    // throwing.
    std::error_code ignored;
    for (const auto& path : paths)
        if (std::filesystem::is_regular_file(path, ignored))
            return path;
    return {};
}

std::string Joined(const std::vector<std::string>& paths) {
    std::string text;
    for (const auto& path : paths)
        text += (text.empty() ? "" : ", ") + path;
    return text;
}
}  // namespace

const FontLocator::Candidates& FontLocator::Standard() {
    static const Candidates candidates{
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    };
    return candidates;
}

std::optional<FontFiles> FontLocator::Locate(const Candidates& candidates, std::string* error,
                                             std::string* warning) {
    // Both message pointers may be null. Neither string is cleared here, so a caller that tests
    // the warning for emptiness must pass it in empty.
    FontFiles files;
    files.regular = FirstExisting(candidates.regular);
    if (files.regular.empty()) {
        if (error)
            *error = "no text font found (looked for " + Joined(candidates.regular) +
                     "); install the fonts-dejavu-core package";
        return std::nullopt;
    }
    files.bold = FirstExisting(candidates.bold);
    if (files.bold.empty())
        files.bold = files.regular;
    files.cjkRegular = FirstExisting(candidates.cjkRegular);
    files.cjkBold = FirstExisting(candidates.cjkBold);
    if (files.cjkBold.empty())
        files.cjkBold = files.cjkRegular;
    if (files.cjkRegular.empty() && warning)
        *warning = "no CJK font found (looked for " + Joined(candidates.cjkRegular) +
                   "); Chinese text shows as '?'; install the fonts-noto-cjk package";
    return files;
}

}  // namespace rt
