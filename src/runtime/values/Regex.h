#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace rt {

enum class RegexOptions { None = 0, IgnoreCase = 1, Multiline = 2 };
inline RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// A compiled regular expression (Perl syntax with look-ahead and
// look-behind) over UTF-8 text. Copies share the compiled pattern, which is
// never changed, so one Regex may be used from several threads. Subjects
// that are not valid UTF-8 never match inside their invalid bytes.
class Regex {
public:
    struct Group {
        bool success = false;
        size_t index = 0;  // byte offset in the subject
        std::string value;
    };
    struct Match {
        size_t index = 0;
        size_t length = 0;
        std::string value;
        std::vector<Group> groups;  // groups[0] is the whole match
    };

    // Throws ArgumentError("pattern", ...) when the pattern does not compile.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool IsMatch(std::string_view subject) const;
    // The first match at or after byte offset `start`.
    std::optional<Match> FindMatch(std::string_view subject, size_t start = 0) const;
    std::vector<Match> Matches(std::string_view subject) const;
    // Replaces every match. In `replacement`, $n and ${n} stand for group n
    // (nothing for a group that did not take part), $$ for "$".
    std::string Replace(std::string_view subject, std::string_view replacement) const;

    static bool IsMatch(std::string_view subject, std::string_view pattern);
    static std::string Replace(std::string_view subject, std::string_view pattern,
                               std::string_view replacement);

    const std::string& Pattern() const { return m_pattern; }

private:
    std::string m_pattern;
    std::shared_ptr<pcre2_real_code_8> m_code;
};

}  // namespace rt
