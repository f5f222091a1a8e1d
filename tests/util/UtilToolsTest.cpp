/*
 * Checks the mixed helpers of UtilTools: timestamps, MD5 texts, blank tests, date and duration
 * formats, character picking, screen positions and list clearing. Most tests are tables of inputs
 * and exact outputs. Those that need a clock, a camera or game objects first create a test world.
 * Several cases pin down negative, absent or out-of-range input, where some helpers return a
 * marker value and others throw.
 */
#include "util/UtilTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/Screen.h"
#include "runtime/ui/Camera.h"
#include "support/TestWorld.h"

namespace {

using rt::DateTime;
using rt::TimeSpan;
using velmora::UtilTools;

TEST(UtilTools, GetTimestampTruncatesTowardZero) {
    testing_support::TestWorld world;
    // A local clock two hours ahead of UTC: the timestamp follows UTC.
    world.Clock().SetLocalOffsetTicks(2 * TimeSpan::kTicksPerHour);
    world.Clock().SetLocalTicks(DateTime(1970, 1, 1, 2, 0, 30).Ticks());
    EXPECT_EQ(UtilTools::GetTimestamp(), 30);
    // This is 01:59:59.5 local time, or half a second before the epoch in UTC. Truncation gives 0,
    // where rounding down would give -1.
    world.Clock().SetLocalTicks(DateTime(1970, 1, 1, 1, 59, 59).Ticks() + 5'000'000);
    EXPECT_EQ(UtilTools::GetTimestamp(), 0);
    // Two seconds before local midnight, less the offset of 7200 seconds, gives -7202.
    world.Clock().SetLocalTicks(DateTime(1969, 12, 31, 23, 59, 58).Ticks());
    EXPECT_EQ(UtilTools::GetTimestamp(), -7202);
}

TEST(UtilTools, Md5AndItsLowerCaseForm) {
    EXPECT_EQ(UtilTools::Md5(std::string("abc")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(UtilTools::Md5(std::string("中文")), "A7BAC2239FCDCB3A067903D8077C4A07");
    // Text made only of spaces counts as no text, so it gives no hash.
    for (const std::optional<std::string>& none :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("   ")}) {
        EXPECT_EQ(UtilTools::Md5(none), std::nullopt);
    }
    EXPECT_EQ(UtilTools::Md5ToLower(std::string("900150983CD24FB0D6963F7D28E17F72")),
              "900150983cd24fb0d6963f7d28e17f72");
    // Capitals become small, small letters become capitals, digits stay and other characters are
    // dropped. "-+" therefore leaves nothing and gives no value, just as empty input does.
    EXPECT_EQ(UtilTools::Md5ToLower(std::string("aB-9")), "Ab9");
    EXPECT_EQ(UtilTools::Md5ToLower(std::string("")), std::nullopt);
    EXPECT_EQ(UtilTools::Md5ToLower(std::string("-+")), std::nullopt);
    EXPECT_THROW(UtilTools::Md5ToLower(std::nullopt), rt::NullReferenceError);
}

TEST(UtilTools, IsNullOrEmptyTrimsWhiteSpace) {
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(std::string("")));
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(std::string("  \t")));
    // The ideographic space and the no-break space count as white space too, not just the ASCII
    // ones.
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(std::string("\u3000\u00A0\n")));
    EXPECT_FALSE(UtilTools::IsNullOrEmpty(std::string(" a ")));
}

TEST(UtilTools, DateAndDurationTexts) {
    DateTime d(2026, 12, 25, 21, 38, 36);
    EXPECT_EQ(UtilTools::ToTimeYYYYMMDD(d), "2026-12-25");
    EXPECT_EQ(UtilTools::ToTimeYYYYMMDD(DateTime(7, 1, 2)), "0007-01-02");
    EXPECT_EQ(UtilTools::ToTime(d), "12/25/2026 21:38:36");

    struct FloatCase {
        float value;
        const char* text;
    };
    // Decimals past the second are cut off toward zero, not rounded, and zeros at the end are not
    // printed.
    for (const FloatCase& c : std::vector<FloatCase>{
             {1.239f, "1.23"}, {-1.239f, "-1.23"}, {2.5f, "2.5"}, {3.0f, "3"}, {0.001f, "0"}}) {
        EXPECT_EQ(UtilTools::BaoliuLiangWei(c.value), c.text) << c.text;
    }
    struct IntCase {
        int value;
        const char* text;
    };
    // Minutes do not roll over into hours, so 6000 seconds is "100:00". For -75 the quotient -1
    // and the remainder -15 each keep their sign.
    for (const IntCase& c :
         std::vector<IntCase>{{0, "00:00"}, {75, "01:15"}, {6000, "100:00"}, {-75, "-01:-15"}}) {
        EXPECT_EQ(UtilTools::ToSecond(c.value), c.text) << c.value;
    }
    // Milliseconds are rounded on their own without carrying into the seconds: 59.9996 leaves
    // 0.9996 s, which prints as 1000. In negative values all three parts carry the sign.
    for (const FloatCase& c : std::vector<FloatCase>{{75.25f, "01'15\"250"},
                                                     {0.0f, "00'00\"000"},
                                                     {59.9996f, "00'59\"1000"},
                                                     {-75.5f, "-01'-15\"-500"}}) {
        EXPECT_EQ(UtilTools::ToMinSecMS(c.value), c.text) << c.text;
    }
}

TEST(UtilTools, GetIndexPicksOneCharacter) {
    struct Case {
        const char* text;
        int index;
        const char* result;
    };
    // The index counts characters, not bytes: "ñ" takes two bytes, yet "b" is at index 2. An index
    // at or past the end gives "ERROR", while a negative one throws.
    for (const Case& c : std::vector<Case>{{"hello", 1, "e"},
                                           {"hello", 4, "o"},
                                           {"hello", 5, "ERROR"},
                                           {"hello", 9, "ERROR"},
                                           {"añb", 1, "ñ"},
                                           {"añb", 2, "b"},
                                           {"", 0, "ERROR"}}) {
        EXPECT_EQ(UtilTools::GetIndex(std::string(c.text), c.index), c.result) << c.text << c.index;
    }
    EXPECT_THROW(UtilTools::GetIndex(std::string("hello"), -1), rt::OutOfRangeError);
    EXPECT_THROW(UtilTools::GetIndex(std::nullopt, 0), rt::NullReferenceError);
}

TEST(UtilTools, WordToCanvasPosIsTheCamerasScreenPoint) {
    testing_support::TestWorld test;
    rt::Screen::SetSize(800, 400);
    auto& camera = rt::GameObject::Create("Camera").AddComponent<rt::Camera>();
    camera.SetProjection(rt::Camera::Projection::Orthographic);
    camera.SetOrthographicSize(5.0f);
    rt::GameObject& canvas = rt::GameObject::Create("Canvas");
    const glm::vec3 world(5, -2.5f, 7);
    // An orthographic size of 5 is half the view height, so 10 units cover 400 px, or 40 px a
    // unit. From the centre (400, 200), x is 400 + 5 * 40 = 600 and y is 200 - 2.5 * 40 = 100.
    EXPECT_EQ(velmora::UtilTools::WordToCanvasPos(camera, canvas, world), glm::vec3(600, 100, 7));
    // The canvas has no effect on the result and may be null, but the camera is required.
    EXPECT_EQ(velmora::UtilTools::WordToCanvasPos(camera, nullptr, world),
              camera.WorldToScreenPoint(world));
    EXPECT_THROW(velmora::UtilTools::WordToCanvasPos(nullptr, canvas, world),
                 rt::NullReferenceError);
}

TEST(UtilTools, SetNullClearsTheListButLeavesTheObjects) {
    testing_support::TestWorld world;
    rt::GameObject& a = rt::GameObject::Create("A");
    rt::GameObject& b = rt::GameObject::Create("B");
    std::vector<rt::Ref<rt::GameObject>> objects{&a, &b};
    // Only the references in the list are set to null: the list keeps its length, and the objects
    // live on.
    UtilTools::SetNull(&objects);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], nullptr);
    EXPECT_EQ(objects[1], nullptr);
    EXPECT_EQ(a.Name(), "A");
    rt::Component& c = a.AddComponent<rt::Component>();
    std::vector<rt::Ref<rt::Component>> components{&c};
    UtilTools::SetNull(&components);
    EXPECT_EQ(components[0], nullptr);
    EXPECT_EQ(&a.GetComponent<rt::Component>()->GameObject(), &a);
    // The cast gives the null pointer a list type, from which the element type can be deduced.
    EXPECT_THROW(UtilTools::SetNull(static_cast<std::vector<rt::Ref<rt::GameObject>>*>(nullptr)),
                 rt::NullReferenceError);
}

}  // namespace
