#include "app/TraceRecorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(TraceRecorder, PassesTheTextOnAndKeepsEachObjectLineOnceItEnds) {
    std::ostringstream out;
    velmora::TraceRecorder recorder(out);
    std::ostream tap(&recorder);
    tap << R"({"kind":"scene","name":"MainMenu"})" << '\n' << R"({"kind":"press")";
    tap.flush();
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0]["name"], "MainMenu");
    tap << R"(,"object":"MainMenu/ConnectButton"})" << '\n';
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[1]["object"], "MainMenu/ConnectButton");
    EXPECT_EQ(out.str(), R"({"kind":"scene","name":"MainMenu"})"
                         "\n"
                         R"({"kind":"press","object":"MainMenu/ConnectButton"})"
                         "\n");
}

TEST(TraceRecorder, PassesOnButKeepsNoLineThatIsNotAnObject) {
    std::ostringstream out;
    velmora::TraceRecorder recorder(out);
    std::ostream tap(&recorder);
    tap << "plain words\n[1,2]\n{broken\n";
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_EQ(out.str(), "plain words\n[1,2]\n{broken\n");
}

}  // namespace
