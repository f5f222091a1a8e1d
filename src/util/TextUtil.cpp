/*
 * Formats text, splits it into lines and builds names for types and fields. The Format overloads
 * all end in FormatList, which writes into the calling thread's buffer and returns a copy, so a
 * result stays valid when the next call reuses the buffer. GetFullName formats through the same
 * path, while line splitting and field labels use strings of their own.
 */
#include "util/TextUtil.h"

#include <array>
#include <memory>

#include "runtime/core/Errors.h"
#include "runtime/core/SignatureName.h"
#include "runtime/values/Regex.h"

namespace velmora {

namespace {

constexpr size_t kInitialCapacity = 1024;

// One buffer per thread, made the first time that thread formats.
thread_local std::unique_ptr<std::string> s_CachedStringBuilder;

std::string& CachedBuilder() {
    if (!s_CachedStringBuilder) {
        s_CachedStringBuilder = std::make_unique<std::string>();
        s_CachedStringBuilder->reserve(kInitialCapacity);
    }
    return *s_CachedStringBuilder;
}

}  // namespace

std::string TextUtil::FormatList(const std::optional<std::string>& format,
                                 std::span<const Arg> args) {
    if (!format) {
        throw rt::Error("Format is invalid.");
    }
    std::string& builder = CachedBuilder();
    // Clearing at the start also drops any partial text left by a call that threw; the buffer's
    // capacity is kept for reuse.
    builder.clear();
    rt::Format::AppendComposite(builder, rt::Culture::Current(), *format, args);
    return builder;
}

std::string TextUtil::Format(const std::optional<std::string>& format, const Arg& arg0) {
    const std::array<Arg, 1> args{arg0};
    return FormatList(format, args);
}

std::string TextUtil::Format(const std::optional<std::string>& format, const Arg& arg0,
                             const Arg& arg1) {
    const std::array<Arg, 2> args{arg0, arg1};
    return FormatList(format, args);
}

std::string TextUtil::Format(const std::optional<std::string>& format, const Arg& arg0,
                             const Arg& arg1, const Arg& arg2) {
    const std::array<Arg, 3> args{arg0, arg1, arg2};
    return FormatList(format, args);
}

std::string TextUtil::Format(const std::optional<std::string>& format,
                             const std::vector<Arg>* args) {
    // Checked here as well as in FormatList so that a missing format is reported ahead of a
    // missing argument list.
    if (!format) {
        throw rt::Error("Format is invalid.");
    }
    if (args == nullptr) {
        throw rt::Error("Args is invalid.");
    }
    return FormatList(format, *args);
}

std::optional<std::string> TextUtil::ReadLine(const std::optional<std::string>& text,
                                              size_t& position) {
    // A break at the very end leaves position at the size, so "a\n" gives one line and "\n\n"
    // gives two empty ones.
    if (!text || position >= text->size()) {
        return std::nullopt;
    }
    size_t brk = text->find_first_of("\r\n", position);
    if (brk == std::string::npos) {
        std::string line = text->substr(position);
        position = text->size();
        return line;
    }
    std::string line = text->substr(position, brk - position);
    position = brk + 1;
    // CR LF counts as one break: in "a\r\nb" the break is at 1, position becomes 2, then 3 to pass
    // the LF. Without this step an empty line would appear.
    if ((*text)[brk] == '\r' && position < text->size() && (*text)[position] == '\n') {
        ++position;
    }
    return line;
}

std::vector<std::string> TextUtil::SplitToLines(const std::optional<std::string>& text) {
    std::vector<std::string> lines;
    size_t position = 0;
    while (std::optional<std::string> line = ReadLine(text, position)) {
        lines.push_back(std::move(*line));
    }
    return lines;
}

std::string TextUtil::GetFullName(const std::type_info* type,
                                  const std::optional<std::string>& name) {
    if (type == nullptr) {
        throw rt::Error("Type is invalid.");
    }
    const std::string typeName = rt::TypeName(*type);
    std::string fullName;
    for (size_t i = 0; i < typeName.size(); ++i) {
        // At the last character compare sees only one character, so it can't match or read past
        // the end.
        if (typeName.compare(i, 2, "::") == 0) {
            fullName += '.';
            ++i;
        } else {
            fullName += typeName[i];
        }
    }
    if (!name || name->empty()) {
        return fullName;
    }
    // The names go in as arguments, so braces in them are not read as placeholders.
    return Format(std::string("{0}.{1}"), fullName, *name);
}

std::string TextUtil::FieldNameForDisplay(const std::optional<std::string>& fieldName) {
    if (!fieldName || fieldName->empty()) {
        return "";
    }
    static const rt::Regex prefix("^m_");
    // Starts a word at a capital that follows a lower-case letter or comes before one, so runs of
    // capitals stay whole: "HTTPServer" becomes "HTTP Server".
    static const rt::Regex words("((?<=[a-z])[A-Z]|[A-Z](?=[a-z]))");
    std::string label = words.Replace(prefix.Replace(*fieldName, ""), " $1");
    // A leading capital gets a space too: "MaxHP" becomes " Max HP", which is trimmed here. "m_"
    // alone leaves nothing and gives "".
    size_t first = label.find_first_not_of(" \t\r\n\v\f");
    return first == std::string::npos ? "" : label.substr(first);
}

// Reads the pointer directly, since CachedBuilder would create the buffer just by being asked.
size_t TextUtil::CachedBuilderCapacity() {
    return s_CachedStringBuilder ? s_CachedStringBuilder->capacity() : 0;
}

}  // namespace velmora
