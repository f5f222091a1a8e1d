/*
 * Checks MD5 hex digests against well-known reference values, upper case by default and lower case
 * on request, and that a NUL byte inside the input does not end it.
 */
#include "runtime/values/Md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, MatchesTheReferenceDigests) {
    EXPECT_EQ(rt::Md5::Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(rt::Md5::Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(rt::Md5::Hex("abc", rt::Md5::Case::Lower), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(rt::Md5::Hex("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
    EXPECT_EQ(rt::Md5::Hex(std::string("a\0b", 3)), rt::Md5::Hex(std::string("a\0b", 3)));
    EXPECT_NE(rt::Md5::Hex(std::string("a\0b", 3)), rt::Md5::Hex("a"));
}

}  // namespace
