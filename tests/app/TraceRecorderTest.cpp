/*
 * Writes JSON lines through a std::ostream whose buffer is the recorder, and checks both the text
 * passed on to the wrapped stream and the counts of lines matching a kind and a set of fields.
 * While lines are kept, Count can answer from them; after StopKeeping it answers only questions
 * given to Watch, whose counts go on growing with new lines.
 */
#include "app/TraceRecorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Fields = velmora::TraceRecorder::Fields;

TEST(TraceRecorder, PassesTheTextOnAndCountsEachObjectLineOnceItEnds) {
    std::ostringstream out;
    velmora::TraceRecorder recorder(out);
    std::ostream tap(&recorder);
    recorder.Watch("press", {});
    recorder.StopKeeping();
    // The press line is cut in two by a flush: its first half must not count, since only the line
    // end completes an object.
    tap << R"({"kind":"scene","name":"MainMenu"})" << '\n' << R"({"kind":"press")";
    tap.flush();
    EXPECT_EQ(recorder.Count("press", {}), 0u);
    tap << R"(,"object":"MainMenu/ConnectButton"})" << '\n';
    EXPECT_EQ(recorder.Count("press", {}), 1u);
    EXPECT_EQ(out.str(), R"({"kind":"scene","name":"MainMenu"})"
                         "\n"
                         R"({"kind":"press","object":"MainMenu/ConnectButton"})"
                         "\n");
}

TEST(TraceRecorder, CountsEventsByKindAndEveryField) {
    std::ostringstream out;
    velmora::TraceRecorder recorder(out);
    std::ostream tap(&recorder);
    // Extra fields do not prevent a match, so two presses have object A although one also carries
    // a count. The last three lines are not JSON objects and add to no count.
    tap << R"({"kind":"step","line":7,"step":"advance 1"})" << '\n'
        << R"({"kind":"press","object":"A"})" << '\n'
        << R"({"kind":"press","object":"B"})" << '\n'
        << R"({"kind":"press","object":"A","count":2})" << '\n'
        << "plain words\n[1,2]\n{broken\n";
    struct Case {
        std::string kind;
        Fields fields;
        size_t count;
    };
    const Case cases[] = {
        {"press", {}, 3},
        {"press", {{"object", "A"}}, 2},
        {"press", {{"object", "A"}, {"count", "2"}}, 1},
        {"press", {{"object", "C"}}, 0},
        {"step", {{"line", "7"}}, 1},  // a number in its JSON form
        {"scene", {}, 0},
    };
    for (const Case& c : cases) {
        // Kept lines answer before the question is watched, and count into it.
        EXPECT_EQ(recorder.Count(c.kind, c.fields), c.count) << c.kind;
        recorder.Watch(c.kind, c.fields);
    }
    recorder.StopKeeping();
    tap << R"({"kind":"press","object":"A"})" << '\n';
    for (const Case& c : cases) {
        // The new press of A raises the count for any press from 3 to 4 and for object A from 2 to
        // 3. The question that also asks for count 2 stays at 1, as the new line has no such
        // field.
        const bool again =
            c.kind == "press" && (c.fields.empty() || c.fields == Fields{{"object", "A"}});
        EXPECT_EQ(recorder.Count(c.kind, c.fields), c.count + (again ? 1 : 0)) << c.kind;
    }
}

TEST(TraceRecorder, AnswersNoUnwatchedQuestionOnceItStopsKeeping) {
    std::ostringstream out;
    velmora::TraceRecorder recorder(out);
    std::ostream tap(&recorder);
    recorder.Watch("press", {});
    recorder.Watch("press", {});  // twice, counted once
    tap << R"({"kind":"press"})" << '\n' << R"({"kind":"scene"})" << '\n';
    recorder.StopKeeping();
    EXPECT_EQ(recorder.Count("press", {}), 1u);
    // No value, rather than 0: a scene line did pass, but it was neither watched nor still kept.
    EXPECT_EQ(recorder.Count("scene", {}), std::nullopt);
    recorder.Watch("scene", {});  // the lines are gone: it counts from here
    tap << R"({"kind":"scene"})" << '\n';
    EXPECT_EQ(recorder.Count("scene", {}), 1u);
}

}  // namespace
