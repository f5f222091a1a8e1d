#include "runtime/platform/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

TEST(RegularFile, ReadsRegularFilesUpToTheLimitAndRefusesTheRestWithTheReason) {
    testing_support::TempDir dir;
    std::ofstream(dir.File("ten")) << "0123456789";
    std::ofstream(dir.File("empty"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::optional<std::string> bytes;
        const char* error;
    };
    const Case cases[] = {
        {dir.File("ten"), "0123456789", ""},
        {dir.File("empty"), "", ""},
        {dir.File("missing"), std::nullopt, "no such file"},
        {dir.File("ten/below"), std::nullopt, "no such file"},
        {dir.Path().string(), std::nullopt, "not a regular file"},
        {dir.File("fifo"), std::nullopt, "not a regular file"},
        {"/dev/zero", std::nullopt, "not a regular file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(rt::RegularFile::Read(c.path, 10, error), c.bytes) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    std::string error;
    EXPECT_EQ(rt::RegularFile::Read(dir.File("ten"), 9, error), std::nullopt);
    EXPECT_EQ(error, "larger than 9 bytes");
}

}  // namespace
