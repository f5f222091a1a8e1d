/*
 * Checks the text a trace writer puts on its stream, from single events up to several threads
 * emitting at once. The tests build a writer on a string stream, send events through the static
 * Trace::Emit or Debug::Log, then parse the stream back into JSON. Emitting code never sees the
 * writer: constructing it connects it to the shared trace and destroying it disconnects it, so its
 * scope decides which events are recorded.
 */
#include "runtime/scenario/TraceWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"

namespace {

// Parsing throws on a malformed line, so torn or unescaped output fails the test here. The ordered
// JSON type keeps keys as written, which lets a dump show their order.
std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(TraceWriter, WritesOneJsonLinePerEventWithTimeAndKindFirst) {
    std::ostringstream out;
    {
        rt::TraceWriter writer(out);
        rt::Trace::Emit("pref", {{"key", "m_VideoNum"}, {"value", 2}});
        rt::Trace::Emit("log", {{"text", "two\nlines"}});
    }
    EXPECT_FALSE(rt::Trace::Enabled()) << "the writer takes its sink away with it";
    rt::Trace::Emit("log", {{"text", "after"}});
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(), R"({"t":0.0,"kind":"pref","key":"m_VideoNum","value":2})");
    EXPECT_EQ(lines[1]["text"], "two\nlines");
}

// A worker logs while the main thread runs frames: its events carry the
// running time without reading the world's clock from the worker (a data
// race a thread sanitizer reports).
TEST(TraceWriter, EventsFromAnotherThreadCarryTheRunningTime) {
    std::ostringstream out;
    {
        rt::World world;
        world.Advance(1.0);
        rt::TraceWriter writer(out);
        std::thread worker([] {
            for (int i = 0; i < 200; ++i)
                rt::Trace::Emit("log", {{"text", "worker"}});
        });
        // Runs while the worker may still be emitting, so its events can carry times from 1.0 to
        // 2.0. After the join the main thread's event comes last, at 2.0.
        world.Advance(1.0);
        worker.join();
        rt::Trace::Emit("log", {{"text", "main"}});
    }
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 201u);
    for (const auto& line : lines) {
        EXPECT_GE(line["t"].get<double>(), 1.0);
        EXPECT_LE(line["t"].get<double>(), 2.0);
    }
    EXPECT_EQ(lines.back()["t"].get<double>(), 2.0);
}

TEST(TraceWriter, ReplacesInvalidUtf8InsteadOfFailing) {
    std::ostringstream out;
    rt::TraceWriter writer(out);
    rt::Trace::Emit("log", {{"text", "bad \xC3\x28 byte"}});
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u);
    // C3 opens a two-byte sequence that 28, an open parenthesis, can't continue: C3 becomes U+FFFD
    // (EF BF BD) and the parenthesis survives.
    EXPECT_EQ(lines[0]["text"], "bad \xEF\xBF\xBD( byte");
}

TEST(TraceWriter, LinesFromManyThreadsStayWhole) {
    std::ostringstream out;
    rt::TraceWriter writer(out);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                rt::Trace::Emit("host-call",
                                {{"thread", t}, {"i", i}, {"pad", std::string(64, 'x')}});
        });
    for (auto& thread : threads)
        thread.join();
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2000u);
    // Holds the i expected next from each thread. Threads may interleave, but a thread's own
    // events must run from 0 to 499.
    std::vector<int> next(4, 0);
    for (const auto& line : lines) {
        int t = line["thread"];
        EXPECT_EQ(line["i"], next[t]++) << "each thread's events in order";
    }
}

TEST(TraceWriter, LogLinesShowEvenWhenTheLogSwitchIsOff) {
    std::ostringstream out;
    rt::TraceWriter writer(out);
    rt::Debug::SetEchoToStderr(false);
    rt::Debug::SetLogEnabled(false);
    rt::Debug::Log("held back");
    rt::Debug::SetLogEnabled(true);
    rt::Debug::Log("shown");
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["text"], "held back");
    EXPECT_EQ(lines[0]["muted"], true);
    // A line logged with the switch on lacks the key altogether, rather than carrying false.
    EXPECT_FALSE(lines[1].contains("muted"));
}

}  // namespace
