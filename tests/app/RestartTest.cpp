#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "support/TempDir.h"

namespace {

// Runs velmora on a scenario of tests/app/restart with the data folder;
// gives its exit status.
int RunScenario(const std::string& name, const std::string& dataDir) {
    // Cross-built, the program runs under the emulator the test is given.
    const char* emulator = std::getenv("VELMORA_EMULATOR");
    const std::string command = std::string(emulator ? emulator : "") + " '" + VELMORA_BINARY +
                                "' --scenario '" + VELMORA_SOURCE_DIR + "/tests/app/restart/" +
                                name + "' --data-dir '" + dataDir + "' >/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Restart, KeepsTheCounterAndPersistedFlagsButNotTheSignIn) {
    testing_support::TempDir dir;
    ASSERT_EQ(RunScenario("first_run.scn", dir.Path().string()), 0);
    EXPECT_EQ(RunScenario("second_run.scn", dir.Path().string()), 0);
}

TEST(Restart, TheSecondRunAloneFindsNothingKept) {
    testing_support::TempDir dir;
    EXPECT_NE(RunScenario("second_run.scn", dir.Path().string()), 0);
}

}  // namespace
