#include "sim/CallLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sim::HostCall;

TEST(CallLog, GivesRepeatedCallsBackInTheOrderTheyWereMade) {
    sim::CallLog& log = sim::CallLog::Instance();
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        log.Record("AdSdk", "ShowInterstitial", {"[unit]"});
        log.Record("AdSdk", "LoadInterstitial", {"[unit]"});
        log.Record("AdSdk", "ShowInterstitial", {"[other]"});
    }
    log.Record("FacebookSdk", "Init");
    const std::vector<HostCall> calls = log.Calls();
    ASSERT_EQ(calls.size(), 10u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[3 * i], (HostCall{"AdSdk", "ShowInterstitial", {"[unit]"}, "main"}));
        EXPECT_EQ(calls[3 * i + 1], (HostCall{"AdSdk", "LoadInterstitial", {"[unit]"}, "main"}));
        EXPECT_EQ(calls[3 * i + 2], (HostCall{"AdSdk", "ShowInterstitial", {"[other]"}, "main"}));
    }
    EXPECT_EQ(calls[9], (HostCall{"FacebookSdk", "Init", {}, "main"}));

    const auto shows = log.CallsTo("AdSdk", "ShowInterstitial");
    ASSERT_EQ(shows.size(), 6u);
    EXPECT_EQ(shows[0].args, std::vector<std::string>{"[unit]"});
    EXPECT_EQ(shows[1].args, std::vector<std::string>{"[other]"});
    EXPECT_EQ(log.Methods("FacebookSdk"), std::vector<std::string>{"Init"});
    EXPECT_EQ(log.Methods("AdSdk").size(), 9u);

    log.Clear();
    EXPECT_TRUE(log.Calls().empty());
    log.Record("AdSdk", "LoadInterstitial", {"[unit]"});
    EXPECT_EQ(log.Calls(),
              (std::vector<HostCall>{{"AdSdk", "LoadInterstitial", {"[unit]"}, "main"}}));
}

}  // namespace
