#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Debug.h"
#include "runtime/platform/PowerLossVfs.h"
#include "runtime/platform/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::PowerLossVfs;
using testing_support::TempDir;

using Value = std::variant<int32_t, float, std::string>;
using Entries = std::map<std::string, Value>;

struct Step {
    enum Kind { SetInt, SetFloat, SetString, Delete, DeleteAll, Save, Reopen } kind;
    std::string key;
    Value value;
};

constexpr int kKeys = 6;

std::string Key(int n) {
    return "key" + std::to_string(n);
}

// Writes of every kind, some long enough to span several pages, with
// deletes, checkpoints and reopenings (which checkpoint on close) between.
std::vector<Step> MakeScript(std::mt19937& random, int length) {
    std::vector<Step> script;
    auto pick = [&](int n) { return static_cast<int>(random() % n); };
    for (int i = 0; i < length; ++i) {
        int roll = pick(100);
        std::string key = Key(pick(kKeys));
        if (roll < 25)
            script.push_back({Step::SetInt, key, static_cast<int32_t>(random())});
        else if (roll < 40)
            script.push_back({Step::SetFloat, key, static_cast<float>(pick(100000)) / 7.0f});
        else if (roll < 65)
            script.push_back({Step::SetString, key,
                              std::string(pick(10) == 0 ? 3000 + pick(6000) : 1 + pick(60),
                                          static_cast<char>('a' + i % 26))});
        else if (roll < 75)
            script.push_back({Step::Delete, key, 0});
        else if (roll < 78)
            script.push_back({Step::DeleteAll, "", 0});
        else if (roll < 90)
            script.push_back({Step::Save, "", 0});
        else
            script.push_back({Step::Reopen, "", 0});
    }
    return script;
}

Entries After(Entries entries, const Step& step) {
    if (step.kind == Step::SetInt || step.kind == Step::SetFloat || step.kind == Step::SetString)
        entries[step.key] = step.value;
    else if (step.kind == Step::Delete)
        entries.erase(step.key);
    else if (step.kind == Step::DeleteAll)
        entries.clear();
    return entries;
}

bool Run(std::unique_ptr<rt::Prefs>& prefs, const std::string& path, const Step& step) {
    switch (step.kind) {
        case Step::SetInt:
            return prefs->SetInt(step.key, std::get<int32_t>(step.value));
        case Step::SetFloat:
            return prefs->SetFloat(step.key, std::get<float>(step.value));
        case Step::SetString:
            return prefs->SetString(step.key, std::get<std::string>(step.value));
        case Step::Delete:
            return prefs->DeleteKey(step.key);
        case Step::DeleteAll:
            return prefs->DeleteAll();
        case Step::Save:
            return prefs->Save();
        case Step::Reopen:
            prefs.reset();
            prefs = std::make_unique<rt::Prefs>(path);
            return !prefs->InMemory();
    }
    return false;
}

// What the store holds under the script's keys, each read as its own kind.
Entries ReadBack(const rt::Prefs& prefs) {
    Entries found;
    for (int n = 0; n < kKeys; ++n) {
        const std::string key = Key(n);
        if (!prefs.HasKey(key))
            continue;
        if (int32_t i = prefs.GetInt(key, 1); i == prefs.GetInt(key, 2))
            found[key] = i;
        else if (float f = prefs.GetFloat(key, 1.5f); f == prefs.GetFloat(key, 2.5f))
            found[key] = f;
        else
            found[key] = prefs.GetString(key, "unreadable");
    }
    return found;
}

struct Outcome {
    bool powerFailed = false;
    int syncs = 0;
    PowerLossVfs::FileKind failedKind = PowerLossVfs::FileKind::Other;
};

// Runs the script until the power fails at that sync, then reopens the store
// from what the disk kept. Every write that returned must be there; the one
// that was under way may be there or not, but whole.
Outcome RunUntilPowerLoss(PowerLossVfs& vfs, const std::string& path,
                          const std::vector<Step>& script, int failAt, std::mt19937& random) {
    // Emptied rather than removed: a thousand runs of file removals would
    // take longer than the runs themselves.
    for (const char* suffix : {"", "-wal", "-shm"})
        ::truncate((path + suffix).c_str(), 0);
    vfs.FailAtSync(failAt);
    Entries acknowledged;
    Entries underWay;
    auto prefs = std::make_unique<rt::Prefs>(path);
    for (const Step& step : script) {
        underWay = After(acknowledged, step);
        bool done = Run(prefs, path, step);
        if (vfs.Failed())
            break;
        EXPECT_TRUE(done) << "step " << step.kind << " failed with the power on";
        acknowledged = underWay;
    }
    prefs.reset();
    Outcome outcome{vfs.Failed(), vfs.Syncs(), vfs.FailedKind()};
    if (!outcome.powerFailed) {
        rt::Prefs reopened(path);
        EXPECT_TRUE(ReadBack(reopened) == acknowledged);
        return outcome;
    }

    const auto survivors = static_cast<PowerLossVfs::Survivors>(failAt % 3);
    vfs.PowerLoss(survivors, random);
    LogCapture log;
    rt::Prefs reopened(path);
    EXPECT_FALSE(reopened.InMemory());
    EXPECT_FALSE(reopened.ReadOnly());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    Entries found = ReadBack(reopened);
    EXPECT_TRUE(found == acknowledged || found == underWay)
        << "entries lost or torn after a power loss at sync " << failAt << ": " << found.size()
        << " entries read, " << acknowledged.size() << " acknowledged";
    EXPECT_TRUE(reopened.SetInt("after", 1));
    return outcome;
}

// Power fails at every sync of the store's writes, in turn, for several
// scripts; each time the store must open whole with every acknowledged write.
TEST(PrefsPowerLoss, NoAcknowledgedWriteIsLostAtAnySync) {
    rt::Debug::SetEchoToStderr(false);
    PowerLossVfs vfs;
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    std::mt19937 random(20261230);
    int losses = 0;
    std::map<PowerLossVfs::FileKind, int> byKind;
    for (int script = 0; losses < 1000; ++script) {
        SCOPED_TRACE("script " + std::to_string(script));
        std::vector<Step> steps = MakeScript(random, 40);
        Outcome full = RunUntilPowerLoss(vfs, path, steps, 0, random);
        ASSERT_GT(full.syncs, 0);
        for (int failAt = 1; failAt <= full.syncs; ++failAt) {
            Outcome outcome = RunUntilPowerLoss(vfs, path, steps, failAt, random);
            ASSERT_TRUE(outcome.powerFailed) << "the script's syncs differ between runs";
            ++losses;
            ++byKind[outcome.failedKind];
            if (testing::Test::HasFailure())
                return;
        }
    }
    rt::Debug::SetEchoToStderr(true);
    // The losses must have struck the journal's commits and the checkpoints
    // into the store file alike.
    EXPECT_GT(byKind[PowerLossVfs::FileKind::Journal], 0);
    EXPECT_GT(byKind[PowerLossVfs::FileKind::Database], 0);
    RecordProperty("power_losses", losses);
}

}  // namespace
