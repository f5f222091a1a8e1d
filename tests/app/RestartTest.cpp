#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

#include "support/TempDir.h"

namespace {

struct Outcome {
    int status = -1;
    std::string report;
};

// Runs velmora on a scenario of tests/app/restart with the data folder;
// gives its exit status and what it said on standard error.
Outcome RunScenario(const std::string& name, const testing_support::TempDir& dir) {
    const std::string reportFile = (dir.Path() / "report.txt").string();
    // Cross-built, the program runs under the emulator the test is given.
    const char* emulator = std::getenv("VELMORA_EMULATOR");
    const std::string command = std::string(emulator ? emulator : "") + " '" + VELMORA_BINARY +
                                "' --scenario '" + VELMORA_SOURCE_DIR + "/tests/app/restart/" +
                                name + "' --data-dir '" + (dir.Path() / "data").string() +
                                "' >/dev/null 2>'" + reportFile + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(reportFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), {})};
}

TEST(Restart, KeepsTheCounterAndPersistedFlagsButNotTheSignIn) {
    testing_support::TempDir dir;
    Outcome first = RunScenario("first_run.scn", dir);
    ASSERT_EQ(first.status, 0) << first.report;
    Outcome second = RunScenario("second_run.scn", dir);
    EXPECT_EQ(second.status, 0) << second.report;
}

// Fails at its first expectation of a kept value (the open counter starts
// again at 1), as a failed expectation fails: not because the program could
// not start.
TEST(Restart, TheSecondRunAloneFindsNothingKept) {
    testing_support::TempDir dir;
    Outcome alone = RunScenario("second_run.scn", dir);
    EXPECT_EQ(alone.status, 1) << alone.report;
    EXPECT_NE(alone.report.find("second_run.scn:6"), std::string::npos) << alone.report;
    EXPECT_NE(alone.report.find("expected pref 2026-01-01 to be \"2\", found the integer 1"),
              std::string::npos)
        << alone.report;
}

}  // namespace
