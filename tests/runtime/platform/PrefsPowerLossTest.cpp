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
    int events = 0;
    PowerLossVfs::Event failedEvent = PowerLossVfs::Event::None;
    PowerLossVfs::FileKind failedKind = PowerLossVfs::FileKind::Other;
};

// Where the power fails: at the n-th write or sync, or after the last step.
constexpr int kNever = 0;
constexpr int kAfterLastStep = -1;

// Runs the script on a store made for it until the power fails, then
// reopens the store from what the disk kept. Every write that returned must
// be there; the one that was under way may be there or not, but whole.
Outcome RunUntilPowerLoss(PowerLossVfs& vfs, const TempDir& dir, const std::vector<Step>& script,
                          int failAt, bool sqliteSyncsFolders, std::mt19937& random) {
    const std::string path = dir.File(rt::Prefs::kFileName);
    for (const char* suffix : {"", "-wal", "-shm"})
        ::unlink((path + suffix).c_str());
    vfs.Start(dir.Path().string(), failAt == kAfterLastStep ? kNever : failAt, sqliteSyncsFolders);
    Entries acknowledged;
    Entries underWay;
    auto prefs = std::make_unique<rt::Prefs>(path);
    for (size_t i = 0; i < script.size() && !vfs.Failed(); ++i) {
        underWay = After(acknowledged, script[i]);
        bool done = Run(prefs, path, script[i]);
        if (vfs.Failed())
            break;
        EXPECT_TRUE(done) << "step " << i << " failed with the power on";
        acknowledged = underWay;
    }
    if (failAt == kAfterLastStep)
        vfs.CutPower();
    prefs.reset();
    Outcome outcome{vfs.Failed(), vfs.Events(), vfs.FailedEvent(), vfs.FailedKind()};
    if (!outcome.powerFailed) {
        rt::Prefs reopened(path);
        EXPECT_TRUE(ReadBack(reopened) == acknowledged);
        return outcome;
    }

    vfs.PowerLoss(random);
    LogCapture log;
    rt::Prefs reopened(path);
    const std::vector<std::string> errors = log.Errors();
    const Entries found = ReadBack(reopened);
    // Whole: the file opens as it is, without a word, and holds either
    // state; anything else means an acknowledged write was lost or torn.
    EXPECT_TRUE(!reopened.InMemory() && !reopened.ReadOnly() && errors.empty() &&
                (found == acknowledged || found == underWay))
        << "after a power loss "
        << (failAt == kAfterLastStep ? "after the last step" : "at event " + std::to_string(failAt))
        << ": " << found.size() << " entries read, " << acknowledged.size() << " acknowledged"
        << (reopened.InMemory() ? ", the store in memory" : "")
        << (reopened.ReadOnly() ? ", the store read-only" : "")
        << (errors.empty() ? "" : ", logged: " + errors[0]);
    EXPECT_TRUE(reopened.SetInt("after", 1));
    return outcome;
}

// For several scripts, each on a store made for it, the power fails at
// every write and every sync of the store's files in turn, and once after
// the last step; each time the disk keeps, loses or garbles every sector
// not yet synced, and the store must open whole with every acknowledged
// write. Half the shards count the folder syncs SQLite's own file layer
// makes at a new journal's first sync, half count only the store's own.
// The scripts come in shards, each from its own seed, so that the shards
// can run side by side; together they make 10,000 power losses.
constexpr int kShards = 8;
constexpr int kLossesPerShard = 10000 / kShards;

class PrefsPowerLoss : public testing::TestWithParam<int> {};

TEST_P(PrefsPowerLoss, NoAcknowledgedWriteIsLostAtAnyWriteOrSync) {
    rt::Debug::SetEchoToStderr(false);
    PowerLossVfs vfs;
    TempDir dir;
    std::mt19937 random(20261230 + GetParam());
    const bool sqliteSyncsFolders = GetParam() % 2 == 0;
    int losses = 0;
    std::map<PowerLossVfs::Event, int> byEvent;
    std::map<PowerLossVfs::FileKind, int> byKind;
    for (int script = 0; losses < kLossesPerShard; ++script) {
        SCOPED_TRACE("script " + std::to_string(script));
        std::vector<Step> steps = MakeScript(random, 40);
        Outcome full = RunUntilPowerLoss(vfs, dir, steps, kNever, sqliteSyncsFolders, random);
        ASSERT_FALSE(full.powerFailed);
        ASSERT_GT(full.events, 0);
        std::vector<int> cuts{kAfterLastStep};
        for (int failAt = 1; failAt <= full.events; ++failAt)
            cuts.push_back(failAt);
        for (int failAt : cuts) {
            Outcome outcome =
                RunUntilPowerLoss(vfs, dir, steps, failAt, sqliteSyncsFolders, random);
            ASSERT_TRUE(outcome.powerFailed) << "the script's writes differ between runs";
            ++losses;
            ++byEvent[outcome.failedEvent];
            ++byKind[outcome.failedKind];
            if (testing::Test::HasFailure())
                return;
        }
    }
    rt::Debug::SetEchoToStderr(true);
    // The losses must have struck writes and syncs, of the journal and of
    // the store file alike.
    EXPECT_GT(byEvent[PowerLossVfs::Event::Write], 0);
    EXPECT_GT(byEvent[PowerLossVfs::Event::Sync], 0);
    EXPECT_GT(byKind[PowerLossVfs::FileKind::Journal], 0);
    EXPECT_GT(byKind[PowerLossVfs::FileKind::Database], 0);
    RecordProperty("power_losses", losses);
}

INSTANTIATE_TEST_SUITE_P(Shards, PrefsPowerLoss, testing::Range(0, kShards));

}  // namespace
