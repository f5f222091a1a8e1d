#include "runtime/scenario/AccessibilitySteps.h"

#include <optional>
#include <string>
#include <vector>

#include "runtime/scenario/ScenarioParser.h"
#include "runtime/ui/Accessibility.h"

namespace rt {

namespace {

using Args = std::vector<std::string>;

constexpr const char* kExpectUsage =
    "usage: expect a11y PATH [role R] [name \"N\"] [text \"T\"] [state [!]S]... [absent]";
constexpr const char* kActUsage =
    "usage: a11y press|set-text|scroll-into-view|focus PATH [name \"N\"] [\"TEXT\"]";

struct Wanted {
    std::optional<AccessibleRole> role;
    std::optional<std::string> name;
    std::optional<std::string> text;
    AccessibleStates set;
    AccessibleStates unset;
};

// Reads the words after PATH from `from` on; an error names the word.
std::optional<Wanted> ParseWanted(const Args& args, size_t from, std::string& error) {
    Wanted wanted;
    for (size_t i = from; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            error = "'" + args[i] + "' needs a value";
            return std::nullopt;
        }
        const std::string& key = args[i];
        const std::string& value = args[i + 1];
        if (key == "role") {
            wanted.role = ParseRole(value);
            if (!wanted.role) {
                error = "no role " + ScenarioParser::Quote(value);
                return std::nullopt;
            }
        } else if (key == "name") {
            wanted.name = value;
        } else if (key == "text") {
            wanted.text = value;
        } else if (key == "state") {
            bool negated = value.starts_with('!');
            std::optional<AccessibleState> state = ParseState(negated ? value.substr(1) : value);
            if (!state) {
                error = "no state " + ScenarioParser::Quote(value);
                return std::nullopt;
            }
            (negated ? wanted.unset : wanted.set).Set(*state);
        } else {
            error = "unknown word " + ScenarioParser::Quote(key);
            return std::nullopt;
        }
    }
    return wanted;
}

bool Matches(const AccessibleNode& node, const Wanted& wanted) {
    return (!wanted.role || node.role == *wanted.role) &&
           (!wanted.name || node.name == *wanted.name) &&
           (!wanted.text || node.text == *wanted.text) &&
           (node.states.Bits() & wanted.set.Bits()) == wanted.set.Bits() &&
           (node.states.Bits() & wanted.unset.Bits()) == 0;
}

std::string Describe(const AccessibleNode& node) {
    std::string text = std::string(RoleName(node.role)) + " " + ScenarioParser::Quote(node.name);
    if (!node.text.empty() && node.text != node.name)
        text += " text " + ScenarioParser::Quote(node.text);
    std::string states = node.states.Names();
    return text + " [" + states + "]";
}

StepResult ExpectA11y(const Args& args) {
    if (args.empty())
        return StepResult::Fail(kExpectUsage);
    AccessibleTree tree = Accessibility::Instance().Snapshot();
    std::vector<const AccessibleNode*> nodes = tree.AtPath(args[0]);
    const bool absent = args.size() >= 2 && args.back() == "absent";
    std::string error;
    std::optional<Wanted> wanted =
        ParseWanted(Args(args.begin(), args.end() - (absent ? 1 : 0)), 1, error);
    if (!wanted)
        return StepResult::Fail(std::string(kExpectUsage) + "; " + error);
    if (absent) {
        for (const AccessibleNode* node : nodes)
            if (Matches(*node, *wanted))
                return StepResult::Fail("expected no such accessible node at " + args[0] +
                                        ", found " + Describe(*node));
        return StepResult::Ok();
    }
    if (nodes.empty())
        return StepResult::Fail("expected an accessible node at " + args[0] + ", found none");
    for (const AccessibleNode* node : nodes)
        if (Matches(*node, *wanted))
            return StepResult::Ok();
    std::string found;
    for (size_t i = 0; i < nodes.size() && i < 3; ++i)
        found += (i ? ", " : "") + Describe(*nodes[i]);
    if (nodes.size() > 3)
        found += " and " + std::to_string(nodes.size() - 3) + " more";
    return StepResult::Fail("expected the accessible node at " + args[0] + " to match, found " +
                            found);
}

std::optional<AccessibleAction> ParseAction(const std::string& name) {
    for (AccessibleAction action : kAllAccessibleActions)
        if (ActionName(action) == name)
            return action;
    return std::nullopt;
}

StepResult Act(const Args& args) {
    if (args.size() < 2)
        return StepResult::Fail(kActUsage);
    std::optional<AccessibleAction> action = ParseAction(args[0]);
    if (!action)
        return StepResult::Fail(std::string(kActUsage) + "; no action " +
                                ScenarioParser::Quote(args[0]));
    Args rest(args.begin() + 1, args.end());
    std::string text;
    if (*action == AccessibleAction::SetText) {
        if (rest.size() % 2 != 0 || rest.size() < 2)
            return StepResult::Fail(std::string(kActUsage) + "; set-text needs the text last");
        text = rest.back();
        rest.pop_back();
    }
    std::string error;
    std::optional<Wanted> wanted = ParseWanted(rest, 1, error);
    if (!wanted)
        return StepResult::Fail(std::string(kActUsage) + "; " + error);
    Accessibility& accessibility = Accessibility::Instance();
    AccessibleTree tree = accessibility.Snapshot();
    for (const AccessibleNode* node : tree.AtPath(rest[0])) {
        if (!Matches(*node, *wanted))
            continue;
        if (accessibility.Perform(node->id, *action, text))
            return StepResult::Ok();
        return StepResult::Fail("the accessible node " + Describe(*node) + " at " + rest[0] +
                                " did not take " + args[0]);
    }
    return StepResult::Fail("no accessible node at " + rest[0] + " matches, so nothing to " +
                            args[0]);
}

}  // namespace

void AccessibilitySteps::Register(ScenarioRunner& runner) {
    runner.AddStep("expect a11y", ExpectA11y);
    runner.AddStep("a11y", Act);
}

}  // namespace rt
