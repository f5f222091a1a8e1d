#include "runtime/scenario/ScenarioParser.h"

#include <memory>
#include <unordered_map>

#include "runtime/values/Utf8.h"

namespace rt {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool ValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (!Utf8::Next(text, i))
            return false;
    return true;
}

// Splits one line into words; returns where its comment begins.
size_t SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i]))
            ++i;
        if (i == n)
            break;
        if (line[i] == '#')
            return i;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == '\\') {
                    if (i + 1 == n) {
                        error = "a backslash ends the line inside quoted text";
                        return n;
                    }
                    char escaped = line[i + 1];
                    if (escaped == '"' || escaped == '\\') {
                        word += escaped;
                    } else if (escaped == 'n' || escaped == 'r' || escaped == 't') {
                        word += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : '\t';
                    } else {
                        error = std::string("unknown escape \\") + escaped +
                                " in quoted text (use \\\", \\\\, \\n, \\r or \\t)";
                        return n;
                    }
                    i += 2;
                    continue;
                }
                word += c;
                ++i;
            }
            if (!closed) {
                error = "quoted text is not closed";
                return n;
            }
            if (i < n && !IsBlank(line[i])) {
                error = "quoted text must be followed by a space or the end of the line";
                return n;
            }
        } else {
            while (i < n && !IsBlank(line[i])) {
                if (line[i] == '"') {
                    error = "a quote inside a word; quote the whole word";
                    return n;
                }
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return n;
}

}  // namespace

ScenarioParser::Result ScenarioParser::Parse(std::string_view source) {
    Result result;
    auto fail = [&](int line, std::string error) {
        Result failed;
        failed.errorLine = line;
        failed.error = std::move(error);
        return failed;
    };
    int lineNumber = 0;
    size_t pos = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (source.starts_with("\xEF\xBB\xBF"))
        pos = 3;
    // Equal texts split into equal words: each distinct text is kept once.
    std::unordered_map<std::string, std::shared_ptr<const ScenarioStep::Content>> shared;
    while (pos < source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string_view::npos)
            end = source.size();
        std::string_view line = source.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!ValidUtf8(line))
            return fail(lineNumber, "the line is not valid UTF-8 text");
        for (char c : line) {
            auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && c != '\t') || byte == 0x7F)
                return fail(lineNumber, "the line holds a control character");
        }
        std::vector<std::string> words;
        std::string error;
        size_t commentAt = SplitWords(line, words, error);
        if (!error.empty())
            return fail(lineNumber, error);
        if (words.empty())
            continue;
        std::string_view text = line.substr(0, commentAt);
        while (!text.empty() && IsBlank(text.back()))
            text.remove_suffix(1);
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        auto& content = shared[std::string(text)];
        if (!content)
            content = std::make_shared<const ScenarioStep::Content>(
                ScenarioStep::Content{std::string(text), std::move(words)});
        result.steps.emplace_back(lineNumber, content);
    }
    return result;
}

std::string ScenarioParser::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace rt
