/*
 * Checks a key-value store kept in an SQLite file, from plain reads and writes to files that are
 * damaged, locked against writing or left by a killed process. The usual path is to prepare a file
 * in a fresh temporary folder, open a store on it, then compare the values read, the errors logged
 * and the files left in the folder. Stores are closed by leaving a scope, or left unclosed on
 * purpose in a forked child, whose exit status carries its failures back. Where errors are
 * counted, the log capture starts after the setup and before the step under test, so the count
 * belongs to that step alone.
 */
#include "runtime/platform/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "runtime/core/Application.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/SqliteDatabase.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Reads in binary, so null bytes and line ends come through unchanged. A file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The unnamed stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before a caller opens it again.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists the store files that were set aside, found by name. Their "-wal" and "-shm" companions are
// left out, so a store set aside together with its journal counts once.
std::vector<std::filesystem::path> AsideFiles(const TempDir& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
            !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
            found.push_back(entry.path());
    return found;
}

TEST(Prefs, KeepsEveryKindExactlyAcrossReopen) {
    TempDir dir;
    // The ends of the 32-bit range would show any narrowing or sign change on the way through the
    // file.
    const std::vector<int32_t> ints{0, -1, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()};
    // 0.1f has no exact binary form, so it shows rounding; the others try a tiny magnitude, the
    // largest one, an infinity and the negative zero.
    const std::vector<float> floats{0.1f, -2.5e-38f, std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::infinity(), -0.0f};
    // In turn: an empty text, which must differ from a missing key; multi-byte UTF-8; a quote that
    // would end an SQL literal if pasted into a statement; and an embedded null, whose length of 3
    // is given because the text would otherwise stop at "a".
    const std::vector<std::string> texts{"", "h\xc3\xa9llo \xe4\xbd\xa0\xe5\xa5\xbd",
                                         "x'); DROP TABLE prefs; --", std::string("a\0b", 3)};
    {
        // This scope closes the first store, so the values checked below come from the file and
        // not from memory.
        rt::Prefs prefs(dir.File("prefs.sqlite"));
        for (size_t i = 0; i < ints.size(); ++i)
            ASSERT_TRUE(prefs.SetInt("i" + std::to_string(i), ints[i]));
        for (size_t i = 0; i < floats.size(); ++i)
            ASSERT_TRUE(prefs.SetFloat("f" + std::to_string(i), floats[i]));
        for (size_t i = 0; i < texts.size(); ++i)
            ASSERT_TRUE(prefs.SetString("s" + std::to_string(i), texts[i]));
    }
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    // The defaults 42, 42.0f and "d" are not among the stored values, so an entry that was lost
    // cannot pass as one that was read.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(prefs.GetInt("i" + std::to_string(i), 42), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        float read = prefs.GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(read, floats[i]);
        // -0.0f compares equal to 0.0f, so the line above would accept a lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(prefs.GetString("s" + std::to_string(i), "d"), texts[i]);
}

TEST(Prefs, ReadingAsAnotherKindGivesTheDefault) {
    TempDir dir;
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    prefs.SetInt("n", 5);
    prefs.SetString("s", "7");
    prefs.SetFloat("f", 1.0f);
    // No conversion takes place: the stored 5 does not read as 5.0f, nor the text "7" as the
    // number 7.
    EXPECT_EQ(prefs.GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("n", "d"), "d");
    EXPECT_EQ(prefs.GetInt("s", 3), 3);
    EXPECT_EQ(prefs.GetInt("f", 3), 3);
    EXPECT_EQ(prefs.GetString("f"), "");

    // A key holds one entry: writing another kind replaces it.
    prefs.SetFloat("n", 2.5f);
    // The old 5 must be gone and 2.5f must not be cut to 2, which leaves the default 9.
    EXPECT_EQ(prefs.GetInt("n", 9), 9);
    EXPECT_EQ(prefs.GetFloat("n"), 2.5f);
}

TEST(Prefs, MissingAndDeletedKeysGiveTheDefault) {
    TempDir dir;
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    EXPECT_FALSE(prefs.HasKey("a"));
    // With no default passed, a missing key reads as zero or as an empty text.
    EXPECT_EQ(prefs.GetInt("a"), 0);
    EXPECT_EQ(prefs.GetFloat("a"), 0.0f);
    EXPECT_EQ(prefs.GetString("a"), "");

    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "3");
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.DeleteKey("a"));
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", -1), -1);
    // Deleting one key leaves its neighbours alone.
    EXPECT_EQ(prefs.GetInt("b"), 2);

    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_TRUE(prefs.Save());
}

TEST(Prefs, StoreFilesAreReadableByTheOwnerOnly) {
    TempDir dir;
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    // SQLite's journal file exists only while the store is in use, so an entry is written and the
    // store stays open during the checks.
    prefs.SetInt("a", 1);
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"}) {
        struct stat info {};
        // The mask drops the file-type bits; 0600 is read and write for the owner and nothing for
        // group or others.
        ASSERT_EQ(::stat(dir.File(name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(Prefs, NanIsRefusedAndTheEntryIsLeftAsItWas) {
    TempDir dir;
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    prefs.SetFloat("f", 1.0f);
    LogCapture log;
    // SQLite stores a NaN as NULL, so it could not be read back as a number; the write has to fail
    // before it replaces the 1.0f.
    EXPECT_FALSE(prefs.SetFloat("f", std::nanf("")));
    EXPECT_EQ(prefs.GetFloat("f"), 1.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// A file that is not a store, one whose pages are damaged and one made by
// something else are each kept aside byte for byte, and a fresh store is used.
TEST(Prefs, UnusableFileIsKeptAsideAndAnEmptyStoreIsUsed) {
    struct Case {
        const char* name;
        // Builds the unusable file at the given path, which does not exist yet.
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases{
        {"garbage", [](const std::string& path) { WriteBytes(path, std::string(5000, 'x')); }},
        {"damaged page",
         [](const std::string& path) {
             {
                 // The store is closed before its bytes are changed, so the entries are in the
                 // main file and not in a journal beside it.
                 rt::Prefs prefs(path);
                 // 300 values of 50 bytes are 15,000 bytes before keys and overhead, enough to
                 // pass the 8,192 required below.
                 for (int i = 0; i < 300; ++i)
                     prefs.SetString("key" + std::to_string(i), std::string(50, 'v'));
             }
             std::string bytes = ReadBytes(path);
             ASSERT_GT(bytes.size(), 8192u);
             // The first 4096 bytes, with SQLite's own header, stay intact: the file still looks
             // like a database and the damage lies further in.
             for (size_t i = 4096; i < 4096 + 64; ++i)
                 bytes[i] = '\xff';
             WriteBytes(path, bytes);
         }},
        {"foreign schema",
         [](const std::string& path) {
             rt::SqliteDatabase db;
             ASSERT_EQ(db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
             // A sound SQLite file with a table of the expected name but other columns, so neither
             // the file format nor the table name is enough to accept it.
             ASSERT_EQ(db.Exec("CREATE TABLE prefs (name TEXT, data BLOB)"), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        c.make(path);
        // Taken before the store is opened, as the reference for the copy kept aside.
        const std::string original = ReadBytes(path);
        {
            LogCapture log;
            rt::Prefs prefs(path);
            EXPECT_FALSE(prefs.InMemory());
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_NE(log.Errors()[0].find(path), std::string::npos);
            // The damaged file did hold "key1", so finding it here would mean that old content had
            // reached the fresh store.
            EXPECT_FALSE(prefs.HasKey("key1"));
            EXPECT_TRUE(prefs.SetInt("after", 7));
        }
        auto aside = AsideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0].string()) == original) << "the file kept aside was changed";

        // A second opening must find the fresh store sound: nothing is logged again and the entry
        // written after the replacement is there.
        LogCapture log;
        rt::Prefs reopened(path);
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(reopened.GetInt("after"), 7);
    }
}

// Runs the body in a child process; its failures fail the test.
void InChild(const std::function<void()>& body) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child has its own copy of the test state, so a failed check in it reaches the parent
    // only as exit status 1. Leaving by _exit skips destructors and exit handlers, which is also
    // what keeps a store made by the body unclosed.
    if (child == 0) {
        body();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal fails here too, since WIFEXITED is then false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Permission bits do not stop root, so under root the body runs in a child
// process as an unprivileged user that owns the folder.
void AsUnprivilegedUser(const TempDir& dir, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t kNobody = 65534;
    // The folder changes owner while the process is still root; afterwards the unprivileged child
    // could not create files in it.
    ASSERT_EQ(::chown(dir.Path().c_str(), kNobody, kNobody), 0);
    InChild([&] {
        // The group goes first, because after setuid the process may no longer change it. Exit
        // status 2 tells a failed switch of user from failed checks, which give 1.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        body();
    });
}

// Leaves the entries in the journal, as a killed process does: the store
// is never closed, since the child ends without destroying it.
void WriteAndDie(const std::string& path, const std::function<void(rt::Prefs&)>& write) {
    InChild([&] { write(*new rt::Prefs(path)); });
}

// A store that can be read but not written keeps its values for the run and
// refuses writes, loudly; it is never set aside, and it is whole again once
// it can be written.
TEST(Prefs, UnwritableStoreIsUsedReadOnly) {
    struct Case {
        const char* name;
        // True leaves the entries in the journal of a killed writer; false closes the store
        // normally.
        bool crashed;
        // The shared-memory file SQLite reads the journal through.
        bool keepsShm;
        // File names within the folder and the mode each gets; an empty name stands for the folder
        // itself. 0500 lets the folder be listed and entered, but nothing created or removed in
        // it.
        std::vector<std::pair<const char*, mode_t>> modes;
    };
    const std::vector<Case> cases{
        {"read-only file", false, true, {{"prefs.sqlite", 0400}}},
        {"read-only folder", false, true, {{"", 0500}}},
        {"read-only file and journal after a crash",
         true,
         true,
         {{"prefs.sqlite", 0400}, {"prefs.sqlite-wal", 0400}}},
        {"read-only folder with a journal but no shared-memory file", true, false, {{"", 0500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        AsUnprivilegedUser(dir, [&] {
            auto fill = [](rt::Prefs& prefs) {
                ASSERT_TRUE(prefs.SetInt("n", 7));
                ASSERT_TRUE(prefs.SetString("s", "kept"));
            };
            if (c.crashed) {
                WriteAndDie(path, fill);
                // Without a journal left behind, the crash cases would only repeat the clean ones.
                ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
                if (!c.keepsShm) {
                    // Must come before the folder becomes read-only, since removing a file needs
                    // write permission on its folder; after that SQLite cannot make the file anew.
                    ASSERT_EQ(::unlink((path + "-shm").c_str()), 0);
                }
            } else {
                rt::Prefs prefs(path);
                fill(prefs);
            }
            for (auto [name, mode] : c.modes)
                ASSERT_EQ(::chmod(dir.File(name).c_str(), mode), 0) << name;
            {
                LogCapture log;
                rt::Prefs prefs(path);
                EXPECT_TRUE(prefs.ReadOnly());
                EXPECT_FALSE(prefs.InMemory());
                EXPECT_EQ(prefs.GetInt("n"), 7);
                EXPECT_EQ(prefs.GetString("s"), "kept");
                EXPECT_TRUE(prefs.HasKey("n"));
                EXPECT_FALSE(prefs.SetInt("n", 8));
                EXPECT_FALSE(prefs.DeleteKey("s"));
                EXPECT_FALSE(prefs.DeleteAll());
                EXPECT_EQ(prefs.GetInt("n"), 7);
                EXPECT_EQ(prefs.GetString("s"), "kept");
                // One error comes from opening the store and one from each of the three refused
                // writes; the reads add none.
                ASSERT_EQ(log.Errors().size(), 4u);
                EXPECT_NE(log.Errors()[0].find(path + " cannot be written"), std::string::npos)
                    << log.Errors()[0];
                EXPECT_NE(log.Errors()[1].find("writing 'n' was refused"), std::string::npos)
                    << log.Errors()[1];
            }
            EXPECT_TRUE(AsideFiles(dir).empty());
            // An empty name has a zero first character, so the folder gets 0700, as it needs the
            // execute bit to be entered, and files get 0600.
            for (auto [name, mode] : c.modes)
                ::chmod(dir.File(name).c_str(), name[0] ? 0600 : 0700);
            LogCapture log;
            rt::Prefs prefs(path);
            EXPECT_TRUE(log.Errors().empty());
            EXPECT_FALSE(prefs.ReadOnly());
            // Still 7: the refused write of 8 left no trace, and the same write succeeds on the
            // next line.
            EXPECT_EQ(prefs.GetInt("n"), 7);
            EXPECT_TRUE(prefs.SetInt("n", 8));
        });
    }
}

// A disk with no room left: a cleanly closed store cannot even get its
// journal files started, yet every saved value can still be read. No file
// may grow in the child, as on a full disk.
TEST(Prefs, StoreOnAFullDiskIsUsedReadOnly) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        rt::Prefs prefs(path);
        ASSERT_TRUE(prefs.SetInt("n", 7));
        ASSERT_TRUE(prefs.SetString("s", "kept"));
    }
    // A clean close removes the journal, so the child would have to create one, which is the step
    // the limit prevents.
    ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
    InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // A size limit of zero makes writes that would grow a file fail. The signal ignored above
        // would otherwise kill the process at the first such write. The hard limit is zero as well
        // and cannot be raised again, hence the child.
        const rlimit none{0, 0};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        LogCapture log;
        rt::Prefs prefs(path);
        EXPECT_TRUE(prefs.ReadOnly());
        EXPECT_FALSE(prefs.InMemory());
        EXPECT_EQ(prefs.GetInt("n"), 7);
        EXPECT_EQ(prefs.GetString("s"), "kept");
        // Counted before the refused write below, so this is the error from opening alone.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(path + " cannot be written"), std::string::npos)
            << log.Errors()[0];
        EXPECT_FALSE(prefs.SetInt("n", 8));
        EXPECT_EQ(prefs.GetInt("n"), 7);
    });
    EXPECT_TRUE(AsideFiles(dir).empty());
}

// Damage inside the journal drops every entry after it: that is said and a
// copy of the journal is kept. A journal that merely ends in a torn write,
// or whose header was cut short as the journal restarted after everything in
// it was saved, as a power loss leaves them, is used without a word.
TEST(Prefs, DamagedJournalIsReportedAndKept) {
    struct Case {
        const char* name;
        // Changes the journal's bytes in memory; the test then writes them back to the file.
        std::function<void(std::string&)> damage;
        // Whether the journal was folded into the store file first.
        bool saved;
        // Whether one error and one kept copy are expected, or silence.
        bool reported;
        // What two entries, one before the middle and one near the end, read.
        const char* first;
        // Reads "k48" and not the last key, "k49", because the torn write is the one that stored
        // "k49".
        const char* late;
    };
    // A journal is a 32-byte header followed by frames, each a page with its own small header.
    // Overwriting the middle spares "k0" but cuts off "k48"; overwriting the start loses both.
    // Cutting 2,000 bytes is less than one 4096-byte page, so only the last write is torn. With
    // everything saved first, the values come from the store file and the lost header costs
    // nothing.
    const std::vector<Case> cases{
        {"2,000 bytes overwritten in the middle",
         [](std::string& journal) { journal.replace(journal.size() / 2, 2000, 2000, 'x'); }, false,
         true, "v0", ""},
        {"2,000 bytes overwritten at the start",
         [](std::string& journal) { journal.replace(0, 2000, 2000, 'x'); }, false, true, "", ""},
        {"last write torn", [](std::string& journal) { journal.resize(journal.size() - 2000); },
         false, false, "v0", "v48"},
        {"header garbled once all was saved",
         [](std::string& journal) { journal.replace(0, 32, 32, 'x'); }, true, false, "v0", "v48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        WriteAndDie(path, [&](rt::Prefs& prefs) {
            for (int i = 0; i < 50; ++i)
                ASSERT_TRUE(prefs.SetString("k" + std::to_string(i), "v" + std::to_string(i)));
            if (c.saved) {
                ASSERT_TRUE(prefs.Save());
            }
        });
        std::string journal = ReadBytes(path + "-wal");
        // Each of the 50 writes adds at least one page, so more than 204,800 bytes are expected.
        // This holds for the saved case too: saving leaves the journal file at its length.
        ASSERT_GT(journal.size(), 50u * 4096);
        c.damage(journal);
        WriteBytes(path + "-wal", journal);

        LogCapture log;
        rt::Prefs prefs(path);
        EXPECT_FALSE(prefs.InMemory());
        EXPECT_EQ(prefs.GetString("k0"), c.first);
        EXPECT_EQ(prefs.GetString("k48"), c.late);
        if (c.reported) {
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_NE(log.Errors()[0].find(path + ": its journal is damaged"), std::string::npos)
                << log.Errors()[0];
            // AsideFiles() skips names ending in "-wal", and the copy looked for here is exactly
            // such a file.
            std::vector<std::string> copies;
            for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
                if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
                    copies.push_back(entry.path().string());
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_TRUE(copies[0].ends_with("-wal"));
            // Compared with the damaged bytes, as the copy must show the journal as it was found.
            EXPECT_TRUE(ReadBytes(copies[0]) == journal) << "the copy differs from the journal";
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
        // Whatever was lost, the store has to stay writable.
        EXPECT_TRUE(prefs.SetInt("after", 1));
    }
}

TEST(Prefs, RunsInMemoryWhenNoFileCanBeMade) {
    TempDir dir;
    // A regular file stands where the folder should be, so no path below it can be created, not
    // even by root.
    WriteBytes(dir.File("not-a-folder"), "x");
    LogCapture log;
    rt::Prefs prefs(dir.File("not-a-folder/prefs.sqlite"));
    EXPECT_TRUE(prefs.InMemory());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(prefs.SetString("k", "v"));
    EXPECT_EQ(prefs.GetString("k"), "v");
    EXPECT_EQ(ReadBytes(dir.File("not-a-folder")), "x");
}

TEST(Prefs, TracesWritesAndMasksSecretValues) {
    TempDir dir;
    std::vector<nlohmann::ordered_json> events;
    // Set before the store is opened, so the exact count below also shows that opening sends no
    // event. The sink refers to a local vector and is therefore removed before the test ends.
    rt::Trace::SetSink([&](const nlohmann::ordered_json& event) { events.push_back(event); });
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    // Marked before the write, whose event would otherwise carry the value.
    rt::Prefs::MarkSecret("token");
    prefs.SetInt("m_VideoNum", 3);
    prefs.SetFloat("ratio", 0.1f);
    prefs.SetString("token", "s3cr3t-value");
    prefs.DeleteKey("m_VideoNum");
    rt::Trace::SetSink(nullptr);

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["kind"], "pref");
    EXPECT_EQ(events[0]["key"], "m_VideoNum");
    EXPECT_EQ(events[0]["value"], 3);
    // Widened to double, 0.1f would print as 0.10000000149011612; the trace has to give the short
    // form.
    EXPECT_EQ(events[1]["value"].dump(), "0.1");
    EXPECT_EQ(events[2]["value"], "***");
    EXPECT_EQ(events[3]["deleted"], true);
    // Searches the whole text of each event, so the secret may not turn up under another field
    // either.
    for (const auto& event : events)
        EXPECT_EQ(event.dump().find("s3cr3t"), std::string::npos);
}

TEST(Prefs, ProcessWideStoreLivesInTheDataFolderAndCanBeReopened) {
    TempDir dir;
    rt::Application::SetPersistentDataPath(dir.Path().string());
    rt::Prefs::Instance().SetInt("a", 11);
    EXPECT_EQ(rt::Prefs::Instance().Path(), dir.File("prefs.sqlite"));
    rt::Prefs& reopened = rt::Prefs::Open(dir.File("prefs.sqlite"));
    // Reopening keeps the same object, so references taken earlier through Instance() still refer
    // to the store.
    EXPECT_EQ(&reopened, &rt::Prefs::Instance());
    EXPECT_EQ(reopened.GetInt("a"), 11);
}

// A writer killed at random moments loses no write that had returned: each
// returned write is reported through a pipe before the next one starts.
TEST(Prefs, KilledWriterLosesNoWriteThatReturned) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // The fixed seed repeats the same kill counts on each run, though the exact moment of each
    // kill still varies.
    std::mt19937 random(12345);
    int next = 0;
    std::set<int> reported;
    for (int round = 0; round < 10; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int start = next;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            rt::Prefs prefs(path);
            // Far more writes than the 200 at most that the parent waits for, so the child is
            // still busy when it is killed.
            for (int i = start; i < start + 100000; ++i) {
                // Odd numbers are stored as integers and even ones as text; the final check picks
                // the reader by the same rule.
                bool written = i % 2 ? prefs.SetInt("k" + std::to_string(i), i)
                                     : prefs.SetString("k" + std::to_string(i), std::to_string(i));
                // Reported only after the write returned, so a number in the pipe stands for a
                // finished write. A write this small to a pipe is never split, so a kill cannot
                // leave half a number.
                if (!written || ::write(pipeFds[1], &i, sizeof i) != sizeof i)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        const int killAfter = std::uniform_int_distribution<int>(1, 200)(random);
        int value = 0;
        int got = 0;
        while (got < killAfter && ::read(pipeFds[0], &value, sizeof value) == sizeof value) {
            reported.insert(value);
            ++got;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Dying by the signal shows that the child neither stopped at a refused write nor ran out
        // of numbers.
        EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round;
        // Collects reports sent between the last read and the kill. The loop ends because no
        // writer is left: the parent closed its end earlier and the child is dead.
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported.insert(value);
        ::close(pipeFds[0]);
        // The number after the highest reported one may have been stored without its report, so it
        // is skipped: after 57, number 58 is uncertain and the next round starts at 59.
        next = *reported.rbegin() + 2;
    }

    rt::Prefs prefs(path);
    EXPECT_FALSE(prefs.InMemory());
    // Each of the ten rounds starts above all earlier numbers and should report at least one,
    // which makes ten or more.
    ASSERT_GE(reported.size(), 10u);
    for (int i : reported) {
        // The default -1 is never stored, so a lost entry cannot match.
        if (i % 2)
            EXPECT_EQ(prefs.GetInt("k" + std::to_string(i), -1), i);
        else
            EXPECT_EQ(prefs.GetString("k" + std::to_string(i)), std::to_string(i));
    }
}

}  // namespace
