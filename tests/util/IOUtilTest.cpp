/*
 * Exercises the file helpers of IOUtil on real files inside a temporary folder for each test.
 * Inputs are written and results read as raw bytes by the two local functions, so the helpers' own
 * encoding is not used to check itself. The tests fix how missing files, folders and over-long
 * names are handled, and what a directory copy keeps, skips or leaves behind when it fails.
 * Reading and deleting tolerate a missing target, while creating and copying report failure by
 * throwing.
 */
#include "util/IOUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/Errors.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using velmora::IOUtil;

// Creates missing parent folders first, because a stream cannot. The temporary stream closes at
// the end of its statement, so the bytes are on file before the caller goes on.
void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(IOUtil, TextFilesRoundTripInUtf8WithoutAMark) {
    testing_support::TempDir dir;
    const std::string file = (dir.Path() / "note.txt").string();
    EXPECT_EQ(IOUtil::GetFileText(file), "");
    // Reading a missing file gives an empty text and must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(file));
    IOUtil::CreateTextFile(file, std::string("first"));
    IOUtil::CreateTextFile(file, std::string("héllo\n"));
    EXPECT_EQ(Read(file), "héllo\n");
    EXPECT_EQ(IOUtil::GetFileText(file), "héllo\n");
    // The null text is noticed only after the file has been opened and emptied. The call throws,
    // yet the old content is gone and a file of size 0 remains.
    EXPECT_THROW(IOUtil::CreateTextFile(file, std::nullopt), rt::NullReferenceError);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    IOUtil::DeleteFile(file);
    EXPECT_FALSE(fs::exists(file));
    // Deleting a file that is already gone is not an error.
    IOUtil::DeleteFile(file);
}

TEST(IOUtil, GetFileTextFollowsTheByteOrderMark) {
    testing_support::TempDir dir;
    struct Case {
        std::string bytes;
        const char* text;
    };
    // Explicit lengths keep the zero bytes that a plain literal would end at. The third case holds
    // the surrogate pair D83D DE00 in big-endian order, which is one character, U+1F600. The
    // fourth begins with FF FE like UTF-16, so the longer UTF-32 mark FF FE 00 00 has to be tested
    // first. The mark itself is not part of the text.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBFhi", "hi"},
        {std::string("\xFF\xFEh\0\xE9\0", 6), "hé"},
        {std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "h😀"},
        {std::string("\xFF\xFE\0\0h\0\0\0", 8), "h"},
        {"plain", "plain"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        fs::path file = dir.Path() / ("f" + std::to_string(i));
        Write(file, cases[i].bytes);
        EXPECT_EQ(IOUtil::GetFileText(file.string()), cases[i].text) << i;
    }
}

TEST(IOUtil, CopyDirectoryKeepsExistingFilesAndSkipsMeta) {
    testing_support::TempDir dir;
    const fs::path src = dir.Path() / "src";
    const fs::path dst = dir.Path() / "dst";
    Write(src / "a.txt", "new a");
    Write(src / "b.txt", "new b");
    Write(src / "x.meta", "m");
    Write(src / "y.META", "m");
    Write(src / "sub" / "deep" / "c.txt", "c");
    Write(dst / "a.txt", "old a");
    // Leaves the source read-only. The copy must still be writable by its owner, so the
    // permissions cannot simply be carried over.
    fs::permissions(src / "b.txt", fs::perms::owner_read);
    IOUtil::CopyDirectory(src.string(), dst.string());
    EXPECT_EQ(Read(dst / "a.txt"), "old a");
    EXPECT_EQ(Read(dst / "b.txt"), "new b");
    EXPECT_NE(fs::status(dst / "b.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(fs::exists(dst / "x.meta"));
    // The .meta ending is matched without regard to case.
    EXPECT_FALSE(fs::exists(dst / "y.META"));
    EXPECT_EQ(Read(dst / "sub" / "deep" / "c.txt"), "c");
    EXPECT_THROW(IOUtil::CopyDirectory((dir.Path() / "missing").string(), dst.string()),
                 fs::filesystem_error);
}

TEST(IOUtil, AFolderIsNeitherReadNorReplacedAsAFile) {
    testing_support::TempDir dir;
    const fs::path folder = dir.Path() / "empty";
    fs::create_directory(folder);
    EXPECT_EQ(IOUtil::GetFileText(folder.string()), "");
    try {
        IOUtil::CreateTextFile(folder.string(), std::string("x"));
        ADD_FAILURE() << "a text file was made over a folder";
    } catch (const fs::filesystem_error& e) {
        // The error code is checked as well as the type, because other file failures raise the
        // same exception class.
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
    }
    // DeleteFile leaves a folder alone without an error, even an empty one that a general remove
    // call would delete.
    IOUtil::DeleteFile(folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(IOUtil, AnOverLongPathNamesNoFileAndCannotBeMade) {
    testing_support::TempDir dir;
    // A name of 300 characters is longer than the 255 that common file systems allow for one path
    // component.
    const std::string tooLong = (dir.Path() / std::string(300, 'n')).string();
    EXPECT_EQ(IOUtil::GetFileText(tooLong), "");
    EXPECT_NO_THROW(IOUtil::DeleteFile(tooLong));
    try {
        IOUtil::CreateTextFile(tooLong, std::string("x"));
        ADD_FAILURE() << "an over-long name was accepted";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::filename_too_long);
    }
    EXPECT_THROW(IOUtil::CopyDirectory(dir.Path().string(), tooLong), fs::filesystem_error);
}

TEST(IOUtil, CopyDirectoryMakesMissingParentsAndCopiesFilesBeforeSubfolders) {
    testing_support::TempDir dir;
    const fs::path src = dir.Path() / "src";
    const fs::path dst = dir.Path() / "missing" / "parents" / "dst";
    // The whole name is the ending here. std::filesystem treats such a name as having no
    // extension, so a test on extension() alone would let it through.
    Write(src / ".meta", "m");
    Write(src / "sub" / "c.txt", "c");
    // With twenty files it is unlikely that the folder listing happens to put the subfolder last,
    // so the order checked below has to come from the copy itself.
    for (int i = 0; i < 20; ++i)
        Write(src / ("f" + std::to_string(i) + ".txt"), "f");
    IOUtil::CopyDirectory(src.string(), dst.string());
    EXPECT_EQ(Read(dst / "sub" / "c.txt"), "c");
    EXPECT_FALSE(fs::exists(dst / ".meta"));

    // A subfolder that cannot be copied stops the copy only after this
    // folder's files are all there.
    const fs::path again = dir.Path() / "again";
    // A plain file named "sub" blocks the creation of that subfolder and makes the copy fail at
    // this point.
    Write(again / "sub", "a file where the subfolder would go");
    EXPECT_THROW(IOUtil::CopyDirectory(src.string(), again.string()), fs::filesystem_error);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(fs::exists(again / ("f" + std::to_string(i) + ".txt"))) << i;
}

TEST(IOUtil, CopyDirectoryFailsOnAFolderWhereAFileWouldGo) {
    testing_support::TempDir dir;
    const fs::path src = dir.Path() / "src";
    const fs::path dst = dir.Path() / "dst";
    Write(src / "a.txt", "a");
    Write(src / "b.txt", "b");
    // The name is taken by a folder, so the rule of skipping existing files must not apply. The
    // copy throws and leaves the folder in place.
    fs::create_directories(dst / "b.txt");
    EXPECT_THROW(IOUtil::CopyDirectory(src.string(), dst.string()), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(dst / "b.txt"));
}

}  // namespace
