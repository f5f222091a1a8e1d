#define PCRE2_CODE_UNIT_WIDTH 8
#include "runtime/values/Regex.h"

#include <pcre2.h>

#include "runtime/core/Errors.h"

namespace rt {

namespace {

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    return n < 0 ? "error " + std::to_string(code)
                 : std::string(reinterpret_cast<char*>(buffer), n);
}

PCRE2_SPTR Bytes(std::string_view s) {
    return reinterpret_cast<PCRE2_SPTR>(s.data());
}

}  // namespace

Regex::Regex(std::string_view pattern, RegexOptions options) : m_pattern(pattern) {
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (static_cast<int>(options) & static_cast<int>(RegexOptions::IgnoreCase)) {
        flags |= PCRE2_CASELESS;
    }
    if (static_cast<int>(options) & static_cast<int>(RegexOptions::Multiline)) {
        flags |= PCRE2_MULTILINE;
    }
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(Bytes(pattern), pattern.size(), flags, &error, &offset, nullptr);
    if (code == nullptr) {
        throw ArgumentError("pattern", "Invalid pattern '" + m_pattern + "' at offset " +
                                           std::to_string(offset) + ": " + ErrorText(error));
    }
    m_code.reset(code, pcre2_code_free);
}

bool Regex::IsMatch(std::string_view subject) const {
    return FindMatch(subject).has_value();
}

std::optional<Regex::Match> Regex::FindMatch(std::string_view subject, size_t start) const {
    if (start > subject.size()) {
        return std::nullopt;
    }
    MatchData data(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
    if (!data) {
        throw Error("Out of memory for a regular expression match.");
    }
    int rc =
        pcre2_match(m_code.get(), Bytes(subject), subject.size(), start, 0, data.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (rc < 0) {
        throw Error("Regular expression match failed: " + ErrorText(rc));
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    const uint32_t pairs = pcre2_get_ovector_count(data.get());
    Match m;
    for (uint32_t i = 0; i < pairs; ++i) {
        Group g;
        if (ovector[2 * i] != PCRE2_UNSET && i < static_cast<uint32_t>(rc)) {
            g.success = true;
            g.index = ovector[2 * i];
            g.value = std::string(subject.substr(g.index, ovector[2 * i + 1] - g.index));
        }
        m.groups.push_back(std::move(g));
    }
    m.index = m.groups[0].index;
    m.value = m.groups[0].value;
    m.length = m.value.size();
    return m;
}

std::vector<Regex::Match> Regex::Matches(std::string_view subject) const {
    std::vector<Match> out;
    size_t start = 0;
    while (start <= subject.size()) {
        std::optional<Match> m = FindMatch(subject, start);
        if (!m) {
            break;
        }
        size_t end = m->index + m->length;
        if (m->length == 0) {
            // Step over one whole character after an empty match.
            end = m->index + 1;
            while (end < subject.size() &&
                   (static_cast<unsigned char>(subject[end]) & 0xC0) == 0x80) {
                ++end;
            }
        }
        out.push_back(std::move(*m));
        start = end;
    }
    return out;
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    const uint32_t flags =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_UNSET_EMPTY | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
    std::string out(subject.size() + replacement.size() + 16, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE length = out.size();
        int rc = pcre2_substitute(m_code.get(), Bytes(subject), subject.size(), 0, flags, nullptr,
                                  nullptr, Bytes(replacement), replacement.size(),
                                  reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
        if (rc >= 0) {
            out.resize(length);
            return out;
        }
        if (rc != PCRE2_ERROR_NOMEMORY) {
            throw ArgumentError("replacement", "Invalid replacement: " + ErrorText(rc));
        }
        out.resize(length);  // the length needed
    }
    throw Error("Regular expression replacement did not fit.");
}

bool Regex::IsMatch(std::string_view subject, std::string_view pattern) {
    return Regex(pattern).IsMatch(subject);
}

std::string Regex::Replace(std::string_view subject, std::string_view pattern,
                           std::string_view replacement) {
    return Regex(pattern).Replace(subject, replacement);
}

}  // namespace rt
