#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/values/Format.h"

namespace velmora {

// Composite formatting through one reused text buffer per thread, line
// splitting, type names and display labels for field names.
class TextUtil {
public:
    using Arg = rt::Format::Arg;

    // Composite formatting ("{0}", "{1,5:0.00}") in the current culture.
    // rt::Error "Format is invalid." for no format, "Args is invalid." for no
    // argument list; malformed placeholders throw rt::FormatError.
    static std::string Format(const std::optional<std::string>& format, const Arg& arg0);
    static std::string Format(const std::optional<std::string>& format, const Arg& arg0,
                              const Arg& arg1);
    static std::string Format(const std::optional<std::string>& format, const Arg& arg0,
                              const Arg& arg1, const Arg& arg2);
    static std::string Format(const std::optional<std::string>& format,
                              const std::vector<Arg>* args);

    // Lines split at CR LF, LF or CR; no empty entry after a final break.
    static std::vector<std::string> SplitToLines(const std::optional<std::string>& text);

    // The type's full name with "." between namespaces ("velmora.UserModel"),
    // then "." and `name` when one is given. rt::Error "Type is invalid."
    // for no type.
    template <class T>
    static std::string GetFullName(const std::optional<std::string>& name) {
        return GetFullName(&typeid(T), name);
    }
    static std::string GetFullName(const std::type_info* type,
                                   const std::optional<std::string>& name);

    // "m_playerName" -> "player Name", "MaxHP" -> "Max HP".
    static std::string FieldNameForDisplay(const std::optional<std::string>& fieldName);

    // The capacity of this thread's buffer (0 before its first use).
    static size_t CachedBuilderCapacity();

private:
    // The next line from `position`, which moves past the break; no value
    // at the end of the text.
    static std::optional<std::string> ReadLine(const std::optional<std::string>& text,
                                               size_t& position);
    static std::string FormatList(const std::optional<std::string>& format,
                                  std::span<const Arg> args);
};

}  // namespace velmora
