#include "app/CountrySteps.h"

#include <charconv>
#include <string>
#include <vector>

#include "connect/SelectCountryItem.h"
#include "connect/SelectCountryPanel.h"
#include "runtime/core/World.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "runtime/scenario/ScenarioSteps.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

namespace {

using Args = std::vector<std::string>;
using rt::StepResult;

SelectCountryPanel* Panel() {
    for (const auto& object : rt::World::Current().Objects())
        if (auto* panel = object->GetComponent<SelectCountryPanel>();
            panel && !object->IsDestroyPending())
            return panel;
    return nullptr;
}

// Every row, shown or not, in the list's order.
std::vector<SelectCountryItem*> Rows(const SelectCountryPanel& panel) {
    std::vector<SelectCountryItem*> rows;
    if (!panel.ItemsContainer)
        return rows;
    for (rt::GameObject* child : panel.ItemsContainer->Children())
        if (auto* item = child->GetComponent<SelectCountryItem>(); item && item->Info())
            rows.push_back(item);
    return rows;
}

// The names quoted and spaced, as a step writes them; "none" for none.
std::string QuotedList(const Args& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + rt::ScenarioParser::Quote(name);
    return text.empty() ? "none" : text;
}

Args NamesOf(const std::vector<SelectCountryItem*>& rows) {
    Args names;
    for (const SelectCountryItem* row : rows)
        names.push_back(row->Info()->Name);
    return names;
}

std::string Names(const std::vector<SelectCountryItem*>& rows) {
    return QuotedList(NamesOf(rows));
}

SelectCountryItem* RowOf(const SelectCountryPanel& panel, const std::string& name) {
    for (SelectCountryItem* row : Rows(panel))
        if (row->Info()->Name == name)
            return row;
    return nullptr;
}

StepResult PressCountry(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: press country \"NAME\"");
    SelectCountryPanel* panel = Panel();
    SelectCountryItem* row = panel ? RowOf(*panel, args[0]) : nullptr;
    if (!row)
        return StepResult::Fail("cannot press country " + rt::ScenarioParser::Quote(args[0]) +
                                ": the list has no row for it");
    auto* button = row->GameObject().GetComponent<rt::Button>();
    if (!row->GameObject().ActiveInHierarchy() || !button || !button->Press())
        return StepResult::Fail("cannot press country " + rt::ScenarioParser::Quote(args[0]) +
                                ": its row is not shown");
    return StepResult::Ok();
}

StepResult TapCountry(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: tap country \"NAME\"");
    SelectCountryPanel* panel = Panel();
    SelectCountryItem* row = panel ? RowOf(*panel, args[0]) : nullptr;
    auto* button = row ? row->GameObject().GetComponent<rt::Button>() : nullptr;
    if (!button)
        return StepResult::Fail("cannot tap country " + rt::ScenarioParser::Quote(args[0]) +
                                ": the list has no row for it");
    rt::ScenarioSteps::TapButton(*button);
    return StepResult::Ok();
}

StepResult ExpectCountries(const Args& args) {
    SelectCountryPanel* panel = Panel();
    if (!panel)
        return StepResult::Fail("expected countries, but there is no country list");
    Args names = NamesOf(panel->ShownRows());
    if (names == args)
        return StepResult::Ok();
    return StepResult::Fail("expected the rows " + QuotedList(args) + ", found " +
                            QuotedList(names));
}

StepResult ExpectCountryCount(const Args& args) {
    size_t expected = 0;
    const char* end = args.size() == 1 ? args[0].data() + args[0].size() : nullptr;
    if (args.size() != 1 || std::from_chars(args[0].data(), end, expected).ptr != end)
        return StepResult::Fail("usage: expect country-count COUNT");
    SelectCountryPanel* panel = Panel();
    if (!panel)
        return StepResult::Fail("expected a count of countries, but there is no country list");
    const size_t shown = panel->ShownRows().size();
    if (shown == expected)
        return StepResult::Ok();
    return StepResult::Fail("expected " + args[0] + " rows shown, found " + std::to_string(shown));
}

StepResult ExpectMarked(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: expect country-marked \"NAME\"");
    SelectCountryPanel* panel = Panel();
    if (!panel)
        return StepResult::Fail("expected a marked country, but there is no country list");
    std::vector<SelectCountryItem*> marked;
    for (SelectCountryItem* row : Rows(*panel))
        if (row->Marked())
            marked.push_back(row);
    if (marked.size() == 1 && marked.front()->Info()->Name == args[0])
        return StepResult::Ok();
    return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                            " to be the one marked row, found " + Names(marked));
}

StepResult ExpectInView(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: expect country-in-view \"NAME\"");
    SelectCountryPanel* panel = Panel();
    SelectCountryItem* row = panel ? RowOf(*panel, args[0]) : nullptr;
    if (!row || !panel->scrollView)
        return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                                " in view, but the list has no such row or no scroll view");
    auto* view = panel->scrollView->GameObject().GetComponent<rt::RectTransform>();
    auto* rect = row->GameObject().GetComponent<rt::RectTransform>();
    if (!view || !rect)
        return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                                " in view, but the row or the view has no rectangle");
    rt::RectTransform::Rect v = view->CanvasRect(), r = rect->CanvasRect();
    bool inside = row->GameObject().ActiveInHierarchy() && r.x >= v.x && r.y >= v.y &&
                  r.x + r.width <= v.x + v.width && r.y + r.height <= v.y + v.height;
    if (inside)
        return StepResult::Ok();
    return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                            " wholly in view, found its row outside the scroll view");
}

}  // namespace

void CountrySteps::Add(rt::ScenarioRunner& runner) {
    runner.AddStep("press country", PressCountry);
    runner.AddStep("tap country", TapCountry);
    runner.AddStep("expect countries", ExpectCountries);
    runner.AddStep("expect country-count", ExpectCountryCount);
    runner.AddStep("expect country-marked", ExpectMarked);
    runner.AddStep("expect country-in-view", ExpectInView);
}

std::optional<std::string> CountrySteps::TapStepFor(const rt::GameObject& control) {
    const auto* row = control.GetComponent<SelectCountryItem>();
    if (!row || !row->Info())
        return std::nullopt;
    return "tap country " + rt::ScenarioParser::Quote(row->Info()->Name);
}

}  // namespace velmora
