#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Folds texts for matching as a reader would, by Unicode's rules: case is
// folded and accents are dropped ("Türkiye", "TURKIYE" and "turkiye" fold
// alike), compatibility forms are unified (the "ﬁ" ligature is "fi").
class TextFold {
public:
    // The folded form; a text that is not valid UTF-8 folds to "".
    static std::string Fold(std::string_view utf8);
    // Whether `text` contains `query`, both folded here; an empty query is
    // in every text.
    static bool Contains(std::string_view text, std::string_view query);
};

}  // namespace velmora
