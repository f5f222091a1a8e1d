/*
 * Checks the enum helpers against four small enums, whose member tables are supplied by
 * specialising EnumInfo in the velmora namespace. The helpers find names and descriptions through
 * those tables, so each specialisation has to come before the first use of its enum. The tests
 * cover the fallback from description to name, the value-to-text map and its three error cases.
 */
#include "util/EnumUtil.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora_test {
enum class Fruit { Apple = 1, Pear = 2, Plum = 4 };
enum class Twin { A = 1, B = 1 };
// Huge is 2^40, which no int32_t key can hold, while Small fits. The overflow must therefore be
// detected per member.
enum class Big : int64_t { Small = 1, Huge = int64_t{1} << 40 };
enum class Signed : int32_t { Minus = -1, One = 1 };
}  // namespace velmora_test

namespace velmora {
using velmora_test::Big;
using velmora_test::Fruit;
using velmora_test::Signed;
using velmora_test::Twin;

template <>
struct EnumInfo<Fruit> {
    static constexpr EnumMember<Fruit> members[] = {
        {Fruit::Apple, "Apple", "A red fruit"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}};
};
template <>
struct EnumInfo<Twin> {
    // Both members carry the value 1, so a map keyed by value meets the same key twice.
    static constexpr EnumMember<Twin> members[] = {{Twin::A, "A"}, {Twin::B, "B"}};
};
template <>
struct EnumInfo<Big> {
    static constexpr EnumMember<Big> members[] = {{Big::Small, "Small"}, {Big::Huge, "Huge"}};
};
template <>
struct EnumInfo<Signed> {
    static constexpr EnumMember<Signed> members[] = {{Signed::Minus, "Minus"},
                                                     {Signed::One, "One"}};
};
}  // namespace velmora

namespace {

using velmora::EnumUtil;
using velmora_test::Fruit;

TEST(EnumUtil, GetDescriptionPrefersTheDescriptionThenTheName) {
    EXPECT_EQ(EnumUtil::GetDescription(Fruit::Apple), "A red fruit");
    EXPECT_EQ(EnumUtil::GetDescription(Fruit::Apple, false), "A red fruit");
    EXPECT_EQ(EnumUtil::GetDescription(Fruit::Pear), "Pear");
    // Passing false turns off the fallback to the name, so a member without a description gives
    // nullopt.
    EXPECT_EQ(EnumUtil::GetDescription(Fruit::Pear, false), std::nullopt);
    // 3 is Apple | Pear, yet values are matched whole and not split into flags, so it counts as
    // undeclared just like 99.
    EXPECT_EQ(EnumUtil::GetDescription(static_cast<Fruit>(3)), std::nullopt);
    EXPECT_EQ(EnumUtil::GetDescription(static_cast<Fruit>(99)), std::nullopt);
}

TEST(EnumUtil, EnumToDictionaryMapsValuesToTexts) {
    auto map = EnumUtil::EnumToDictionary<Fruit>(
        [](Fruit f) { return EnumUtil::GetDescription(f, true).value_or(""); });
    EXPECT_EQ(map, (std::map<int32_t, std::string>{{1, "A red fruit"}, {2, "Pear"}, {4, "Plum"}}));
    auto names = EnumUtil::EnumToDictionary<velmora_test::Signed>(
        [](velmora_test::Signed s) { return *EnumUtil::GetDescription(s); });
    EXPECT_EQ(names, (std::map<int32_t, std::string>{{-1, "Minus"}, {1, "One"}}));
}

TEST(EnumUtil, EnumToDictionaryErrors) {
    EXPECT_THROW(
        EnumUtil::EnumToDictionary<velmora_test::Twin>([](velmora_test::Twin) { return "x"; }),
        rt::DuplicateKeyError);
    EXPECT_THROW(
        EnumUtil::EnumToDictionary<velmora_test::Big>([](velmora_test::Big) { return "x"; }),
        rt::OverflowError);
    try {
        // int is accepted at compile time and refused at run time, which is why the error can be
        // caught here.
        EnumUtil::EnumToDictionary<int>([](int) { return "x"; });
        FAIL();
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(e.Argument(), "enumType");
        EXPECT_NE(std::string(e.what()).find("传入的参数必须是枚举类型！"), std::string::npos);
    }
}

}  // namespace
