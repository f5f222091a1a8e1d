/*
 * Checks that masking a JSON member by name hides its value, that a text which does not parse
 * gives nothing of the secret away, and that the parser limits how deep arrays may nest.
 */
#include "runtime/core/Redact.h"

#include <gtest/gtest.h>

#include "runtime/core/JsonInput.h"

namespace {

TEST(Redact, MasksTheMemberAtAnyDepthAndKeepsTheRest) {
    // The value is replaced whole whatever its kind, so the array under the inner token becomes
    // the same string as the text above it.
    EXPECT_EQ(rt::Redact::JsonMember(R"({"a":1,"token":"s3cr3t","n":{"token":["x"]}})", "token"),
              R"({"a":1,"token":"***","n":{"token":"***"}})");
    EXPECT_EQ(rt::Redact::JsonMember(R"([{"token":2}])", "token"), R"([{"token":"***"}])");
    EXPECT_EQ(rt::Redact::JsonMember(R"({"userId":"u"})", "token"), R"({"userId":"u"})");
}

TEST(Redact, HidesATextThatIsNotJsonWhole) {
    // None of these parses, so there is no member to find and mask; the secret must be missing
    // from the whole result.
    for (const char* text : {R"({"token":"s3cr3t")", "token=s3cr3t", "[[[[s3cr3t"}) {
        std::string shown = rt::Redact::JsonMember(text, "token");
        EXPECT_EQ(shown.find("s3cr3t"), std::string::npos) << shown;
    }
}

TEST(JsonInput, RefusesNestingDeeperThanItsLimit) {
    // One level past MaxDepth is discarded while exactly MaxDepth levels still parse, so the limit
    // itself is allowed.
    std::string deep(rt::JsonInput::MaxDepth + 1, '[');
    deep += std::string(rt::JsonInput::MaxDepth + 1, ']');
    EXPECT_TRUE(rt::JsonInput::Parse(deep).is_discarded());
    std::string limit(rt::JsonInput::MaxDepth, '[');
    limit += std::string(rt::JsonInput::MaxDepth, ']');
    EXPECT_TRUE(rt::JsonInput::Parse(limit).is_array());
    EXPECT_TRUE(
        rt::JsonInput::Parse(
            R"({"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})")
            .is_object())
        << "brackets inside strings do not count";
}

}  // namespace
