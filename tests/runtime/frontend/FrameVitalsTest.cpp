/*
 * Checks the per-screen frame statistics: Add files a frame's duration under its scene, Screens
 * lists the scenes in the order they first appeared, and Report sends one trace event for each and
 * empties the list.
 */
#include "runtime/frontend/FrameVitals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Trace.h"

namespace {

TEST(FrameVitals, CountsSlowAndFrozenFramesAndTheLongestPerScreen) {
    rt::FrameVitals vitals;
    struct Frame {
        const char* scene;
        double seconds;
    };
    // The limits themselves are not over them.
    const Frame frames[] = {{"Login", 0.004},    {"Login", 0.016},    {"Login", 0.0161},
                            {"MainMenu", 0.008}, {"MainMenu", 0.700}, {"MainMenu", 0.7001},
                            {"MainMenu", 0.020}, {"Login", 0.030}};
    // The scenes alternate, and the last Login frame must join the first entry instead of opening
    // a third. Of the menu's frames, 0.700 is slow but not yet frozen and 0.7001 is both, which
    // gives three slow and one frozen.
    for (const Frame& frame : frames)
        vitals.Add(frame.scene, frame.seconds);
    ASSERT_EQ(vitals.Screens().size(), 2u);
    const auto& login = vitals.Screens()[0];
    EXPECT_EQ(login.scene, "Login");
    EXPECT_EQ(login.frames, 4);
    EXPECT_EQ(login.slow, 2);
    EXPECT_EQ(login.frozen, 0);
    EXPECT_DOUBLE_EQ(login.longestSeconds, 0.030);
    const auto& menu = vitals.Screens()[1];
    EXPECT_EQ(menu.frames, 4);
    EXPECT_EQ(menu.slow, 3);
    EXPECT_EQ(menu.frozen, 1);
    EXPECT_DOUBLE_EQ(menu.longestSeconds, 0.7001);
}

TEST(FrameVitals, ReportTracesEachScreenOnceAndStartsAfresh) {
    std::vector<std::string> events;
    rt::Trace::SetSink([&](const nlohmann::ordered_json& event) {
        nlohmann::ordered_json fields = event;
        fields.erase("t");
        events.push_back(fields.dump());
    });
    rt::FrameVitals vitals;
    vitals.Add("MainMenu", 0.01234);
    vitals.Add("MainMenu", 0.75);
    vitals.Add("Login", 0.002);
    vitals.Report();
    // With the list already emptied, this second report must add no event.
    vitals.Report();
    // The sink is global and refers to a local vector, so it is taken out before the test ends.
    rt::Trace::SetSink(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"({"kind":"frame-vitals","scene":"MainMenu","frames":2,"slow":1,)"
                          R"("frozen":1,"longestMs":750.0})",
                          R"({"kind":"frame-vitals","scene":"Login","frames":1,"slow":0,)"
                          R"("frozen":0,"longestMs":2.0})"}));
    EXPECT_TRUE(vitals.Screens().empty());
}

}  // namespace
