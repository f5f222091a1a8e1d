#include "util/TextFold.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <utf8proc.h>

namespace velmora {

std::string TextFold::Fold(std::string_view utf8) {
    // ASCII has no marks, ligatures or ignorable characters, and folds by
    // case alone; most names are ASCII, and the library's tables stay
    // untouched for them.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
        std::string folded(utf8);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }
    utf8proc_uint8_t* folded = nullptr;
    // STRIPMARK needs a decomposition; NFKD also spells ligatures out.
    const auto options =
        static_cast<utf8proc_option_t>(UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD |
                                       UTF8PROC_STRIPMARK | UTF8PROC_IGNORE);
    utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                     static_cast<utf8proc_ssize_t>(utf8.size()), &folded, options);
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
    if (length < 0)
        return {};
    return std::string(reinterpret_cast<const char*>(folded), static_cast<size_t>(length));
}

bool TextFold::Contains(std::string_view text, std::string_view query) {
    return Fold(text).find(Fold(query)) != std::string::npos;
}

}  // namespace velmora
