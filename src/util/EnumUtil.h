#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Errors.h"

namespace velmora {

// One declared member of an enum: its value, its name and an optional
// description.
template <class E>
struct EnumMember {
    E value;
    const char* name;
    const char* description = nullptr;
};

// An enum declares its members by specialising EnumInfo:
//
//   template <> struct EnumInfo<Fruit> {
//       static constexpr EnumMember<Fruit> members[] = {
//           {Fruit::Apple, "Apple", "A red fruit"}, {Fruit::Pear, "Pear"}};
//   };
template <class E>
struct EnumInfo;

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::members;
};

// Member names, descriptions and value maps of enums that declare them.
class EnumUtil {
public:
    // The member's description, else its name when nameInstead is true,
    // else no value; no value either for a number no member has.
    template <DeclaredEnum E>
    static std::optional<std::string> GetDescription(E value, bool nameInstead = true) {
        for (const EnumMember<E>& m : EnumInfo<E>::members) {
            if (m.value == value) {
                if (m.description != nullptr) {
                    return std::string(m.description);
                }
                return nameInstead ? std::optional<std::string>(m.name) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Each member's value as a 32-bit int mapped to getText(member), taken
    // in ascending order of the values read as unsigned numbers.
    // rt::ArgumentError("enumType") when T is not a declared enum,
    // rt::DuplicateKeyError when two members share a number,
    // rt::OverflowError when a value does not fit 32 bits.
    template <class T>
    static std::map<int32_t, std::string> EnumToDictionary(
        const std::function<std::string(T)>& getText) {
        if constexpr (!DeclaredEnum<T>) {
            throw rt::ArgumentError("enumType", "传入的参数必须是枚举类型！");
        } else {
            using U = std::make_unsigned_t<std::underlying_type_t<T>>;
            std::vector<T> values;
            for (const EnumMember<T>& m : EnumInfo<T>::members) {
                values.push_back(m.value);
            }
            std::stable_sort(values.begin(), values.end(),
                             [](T a, T b) { return static_cast<U>(a) < static_cast<U>(b); });
            std::map<int32_t, std::string> map;
            for (T v : values) {
                const auto raw = static_cast<std::underlying_type_t<T>>(v);
                if (std::cmp_less(raw, std::numeric_limits<int32_t>::min()) ||
                    std::cmp_greater(raw, std::numeric_limits<int32_t>::max())) {
                    throw rt::OverflowError(
                        "Value was either too large or too small for an Int32.");
                }
                const auto key = static_cast<int32_t>(raw);
                if (!map.emplace(key, getText(v)).second) {
                    throw rt::DuplicateKeyError(
                        "An item with the same key has already been added. Key: " +
                        std::to_string(key));
                }
            }
            return map;
        }
    }
};

}  // namespace velmora
