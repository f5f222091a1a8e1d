/*
 * Registers three checks with the scenario runner: two search the log of host calls made so far,
 * the third looks at the toast on screen at that moment. Each step validates its argument count
 * first, since the lookups index the arguments directly. A failure message says what was expected
 * and, where it helps, what was found.
 */
#include "sim/ScenarioSteps.h"

#include "runtime/scenario/ScenarioRunner.h"
#include "sim/CallLog.h"
#include "sim/Phone.h"
#include "sim/Toast.h"

namespace sim {

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The arguments are class, method, then optional call arguments; the caller must have made sure
// that the first two exist.
bool Matches(const HostCall& call, const std::vector<std::string>& args) {
    if (call.target != args[0] || call.method != args[1])
        return false;
    // With class and method alone, a call matches whatever its arguments were.
    if (args.size() == 2)
        return true;
    // Given arguments must equal the call's in number, order and text; a prefix does not match.
    return std::vector<std::string>(args.begin() + 2, args.end()) == call.args;
}

}  // namespace

void ScenarioSteps::Add(rt::ScenarioRunner& runner, std::weak_ptr<Phone> phone) {
    runner.AddStep("expect host-call", [](const std::vector<std::string>& args) {
        if (args.size() < 2)
            return rt::StepResult::Fail("expect host-call needs CLASS METHOD [ARG...]");
        std::vector<HostCall> calls = CallLog::Instance().Calls();
        for (const HostCall& call : calls)
            if (Matches(call, args))
                return rt::StepResult::Ok();
        // Lists the methods called on the same class, so that a wrong method name or argument
        // shows up in the failure.
        std::string made;
        for (const HostCall& call : calls)
            if (call.target == args[0])
                made += (made.empty() ? "" : ", ") + call.method;
        return rt::StepResult::Fail("expected the host call " + Joined(args) + "; calls to " +
                                    args[0] + ": " + (made.empty() ? "none" : made));
    });
    runner.AddStep("expect no-host-call", [](const std::vector<std::string>& args) {
        if (args.size() != 2)
            return rt::StepResult::Fail("expect no-host-call needs CLASS METHOD");
        for (const HostCall& call : CallLog::Instance().Calls())
            if (Matches(call, args))
                return rt::StepResult::Fail("expected no host call " + Joined(args) +
                                            "; one was made");
        return rt::StepResult::Ok();
    });
    runner.AddStep("expect toast", [phone](const std::vector<std::string>& args) {
        if (args.size() != 1)
            return rt::StepResult::Fail("expect toast needs one TEXT");
        // The step holds the phone weakly, so it can outlive it and then fails with a message.
        auto alive = phone.lock();
        if (!alive)
            return rt::StepResult::Fail("expect toast needs the simulated phone");
        auto shown = alive->Toasts().Current();
        if (shown && shown->text == args[0])
            return rt::StepResult::Ok();
        return rt::StepResult::Fail("expected the toast \"" + args[0] + "\"; found " +
                                    (shown ? "\"" + shown->text + "\"" : std::string("no toast")));
    });
}

}  // namespace sim
