/*
 * Gives scenarios their steps for checking host calls, the connection state and the trace, and for
 * sending messages as the host. Trace checks work in two phases: the plan reader hands the
 * recorder the questions before the steps run, and each step later asks for the count of its own.
 * Both phases build the fields with FieldsOf, so the question watched and the question asked
 * agree. The step functions here answer wrong arguments with a usage text and a failed check with
 * what was expected.
 */
#include "app/AppSteps.h"

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/CountrySteps.h"
#include "app/MonkeySteps.h"
#include "app/TraceRecorder.h"
#include "connect/ConnectCtrl.h"
#include "runtime/core/World.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "sim/CallLog.h"
#include "sim/HostMessage.h"

namespace velmora {

namespace {

using Args = std::vector<std::string>;
using rt::StepResult;

// Compares only as many arguments as were given: a call with (a, b, c) matches an expected (a, b),
// and an empty list matches every call.
bool ArgsMatch(const sim::HostCall& call, const Args& expected) {
    if (call.args.size() < expected.size())
        return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (call.args[i] != expected[i])
            return false;
    return true;
}

// Reads the first two words unchecked, so the caller must have made sure of them. The words T M x
// y become T.M(x, y), with x and y as Quote writes them.
std::string Describe(const Args& args) {
    std::string text = args[0] + "." + args[1];
    if (args.size() > 2) {
        text += "(";
        for (size_t i = 2; i < args.size(); ++i)
            text += (i > 2 ? ", " : "") + rt::ScenarioParser::Quote(args[i]);
        text += ")";
    }
    return text;
}

StepResult ExpectHostCall(const Args& args) {
    if (args.size() < 2)
        return StepResult::Fail("usage: expect host-call TARGET METHOD [ARG...]");
    const Args expected(args.begin() + 2, args.end());
    const auto calls = sim::CallLog::Instance().CallsTo(args[0], args[1]);
    for (const auto& call : calls)
        if (ArgsMatch(call, expected))
            return StepResult::Ok();
    // The count covers every call of the method, whatever its arguments, so the message tells a
    // call that never came from one that came with other arguments.
    return StepResult::Fail("expected a host call " + Describe(args) + ", found " +
                            std::to_string(calls.size()) + " call(s) of " + args[0] + "." +
                            args[1] + (expected.empty() ? "" : " with other arguments"));
}

StepResult ExpectHostCalls(const Args& args) {
    int expected = 0;
    // The pointer is taken only when the third word exists; the size test that opens the next
    // condition keeps that word from being read otherwise.
    const char* end = args.size() == 3 ? args[2].data() + args[2].size() : nullptr;
    if (args.size() != 3 || std::from_chars(args[2].data(), end, expected).ptr != end ||
        expected < 0)
        return StepResult::Fail("usage: expect host-calls TARGET METHOD COUNT");
    // Counts calls with any arguments, and the number must match exactly; a count of 0 checks that
    // the method was not called.
    const auto found = sim::CallLog::Instance().CallsTo(args[0], args[1]).size();
    if (found == static_cast<size_t>(expected))
        return StepResult::Ok();
    return StepResult::Fail("expected " + args[2] + " host call(s) of " + args[0] + "." + args[1] +
                            ", found " + std::to_string(found));
}

StepResult ExpectConnectState(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: expect connect-state Uncollected|Collecting|Collected");
    // Stays null when no member has the given name, which tells a misspelt state from a state that
    // does not hold.
    const ConnectState* wanted = nullptr;
    for (const auto& member : EnumInfo<ConnectState>::members)
        if (member.name == args[0])
            wanted = &member.value;
    if (!wanted)
        return StepResult::Fail("usage: expect connect-state Uncollected|Collecting|Collected");
    auto* ctrl = rt::FindObjectOfType<ConnectCtrl>();
    if (!ctrl)
        return StepResult::Fail("expected connect-state " + args[0] +
                                ", but the connection screen is not shown");
    if (ctrl->State() == *wanted)
        return StepResult::Ok();
    if (auto name = EnumUtil::GetDescription(ctrl->State()))
        return StepResult::Fail("expected connect-state " + args[0] + ", found " + *name);
    return StepResult::Fail("expected connect-state " + args[0] + ", found an unknown state");
}

// The step's FIELD VALUE words as the recorder's fields; nothing when one
// is left without its value.
std::optional<TraceRecorder::Fields> FieldsOf(std::span<const std::string> args, size_t from) {
    // The size test must come first, as the unsigned subtraction would wrap around. With `from` 1,
    // the words KIND a 1 b 2 leave four, which make the pairs a=1 and b=2; KIND a leaves one and
    // gives nothing.
    if (args.size() < from || (args.size() - from) % 2 != 0)
        return std::nullopt;
    TraceRecorder::Fields fields;
    for (size_t i = from; i + 1 < args.size(); i += 2)
        fields.emplace_back(args[i], args[i + 1]);
    return fields;
}

// The recorder counts only what it was told to watch before the steps ran.
StepResult Unwatched(const std::string& kind) {
    return StepResult::Fail("the trace was not watched for " + kind +
                            " events before the scenario ran");
}

std::string DescribeEvent(const std::string& kind, const TraceRecorder::Fields& fields) {
    std::string text = kind;
    for (const auto& [name, value] : fields)
        text += " " + name + "=" + rt::ScenarioParser::Quote(value);
    return text;
}

StepResult ExpectTrace(const TraceRecorder& trace, const Args& args) {
    const auto fields = FieldsOf(args, 1);
    if (args.empty() || !fields)
        return StepResult::Fail("usage: expect trace KIND [FIELD VALUE]...");
    // An empty result means the question was never watched; a zero means it was watched and no
    // such event came. Only the second says something about the run.
    const auto found = trace.Count(args[0], *fields);
    if (!found)
        return Unwatched(args[0]);
    if (*found > 0)
        return StepResult::Ok();
    return StepResult::Fail("expected a traced " + DescribeEvent(args[0], *fields) +
                            ", found none");
}

StepResult ExpectTraceCount(const TraceRecorder& trace, const Args& args) {
    size_t expected = 0;
    const char* end = args.size() >= 2 ? args[1].data() + args[1].size() : nullptr;
    const auto fields = FieldsOf(args, 2);
    // from_chars stops at the first character that is not a digit, so `3x` ends before `end` and
    // is turned down.
    if (args.size() < 2 || !fields || std::from_chars(args[1].data(), end, expected).ptr != end)
        return StepResult::Fail("usage: expect trace-count KIND COUNT [FIELD VALUE]...");
    const auto found = trace.Count(args[0], *fields);
    if (!found)
        return Unwatched(args[0]);
    if (*found == expected)
        return StepResult::Ok();
    return StepResult::Fail("expected " + args[1] + " traced " + DescribeEvent(args[0], *fields) +
                            ", found " + std::to_string(*found));
}

// Tells the recorder every question the run's trace expectations will ask,
// so that it need keep no event.
void WatchPlannedQuestions(TraceRecorder& trace,
                           const std::vector<rt::ScenarioRunner::PlannedStep>& plan) {
    for (const auto& step : plan) {
        // The index where the fields begin: after KIND for the first keyword, after KIND and COUNT
        // for the second. Zero marks a step that asks nothing of the trace.
        const size_t from = step.keyword == "expect trace"         ? 1
                            : step.keyword == "expect trace-count" ? 2
                                                                   : 0;
        if (from == 0 || step.args.empty())
            continue;
        // A step with a field left without its value is passed over here; it fails with its usage
        // text when it runs.
        if (auto fields = FieldsOf(step.args, from))
            trace.Watch(step.args.front(), *fields);
    }
    // Comes after the whole plan has been read, when no further question will be added.
    trace.StopKeeping();
}

// A message as the host sends one, for answers no switch of the phone gives.
StepResult HostMessage(const Args& args) {
    if (args.size() != 3)
        return StepResult::Fail("usage: host-message OBJECT METHOD \"TEXT\"");
    // Success means only that the message was posted; what the app makes of it is for a later step
    // to check.
    sim::PostHostMessage(args[0], args[1], args[2]);
    return StepResult::Ok();
}

}  // namespace

// The plan reader and both trace steps hold `trace` by reference, so the recorder must outlive the
// runner's use of them.
void AppSteps::Add(rt::ScenarioRunner& runner, TraceRecorder& trace) {
    runner.SetPlanReader([&trace](const std::vector<rt::ScenarioRunner::PlannedStep>& plan) {
        WatchPlannedQuestions(trace, plan);
    });
    runner.AddStep("expect trace", [&trace](const Args& args) { return ExpectTrace(trace, args); });
    runner.AddStep("expect trace-count",
                   [&trace](const Args& args) { return ExpectTraceCount(trace, args); });
    runner.AddStep("expect host-call", ExpectHostCall);
    runner.AddStep("expect host-calls", ExpectHostCalls);
    runner.AddStep("expect connect-state", ExpectConnectState);
    runner.AddStep("host-message", HostMessage);
    CountrySteps::Add(runner);
    MonkeySteps::Add(runner);
}

}  // namespace velmora
