/*
 * Lets scenario scripts act on the country list and check it. Add binds step texts to functions
 * that take the step's arguments and answer Ok or a failure text for the script's reader. Each
 * step looks the panel up afresh and keeps no state between steps. Press and tap share ReachRow,
 * which turns a name into a button; the expect steps compare what the panel, its model or its rows
 * report. TapStepFor goes the other way, from a control to the text of the step that taps it.
 */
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

// Takes the first panel in the world's order whose object is not about to be destroyed, so a list
// on its way out is not mistaken for the current one. Null when there is none, which every caller
// has to handle.
SelectCountryPanel* Panel() {
    for (const auto& object : rt::World::Current().Objects())
        if (auto* panel = object->GetComponent<SelectCountryPanel>();
            panel && !object->IsDestroyPending())
            return panel;
    return nullptr;
}

// The names quoted and spaced, as a step writes them; "none" for none.
std::string QuotedList(const Args& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + rt::ScenarioParser::Quote(name);
    return text.empty() ? "none" : text;
}

// Each row must have a country, since Info() is used here without a test.
Args NamesOf(const std::vector<SelectCountryItem*>& rows) {
    Args names;
    for (const SelectCountryItem* row : rows)
        names.push_back(row->Info()->Name);
    return names;
}

std::string Names(const std::vector<SelectCountryItem*>& rows) {
    return QuotedList(NamesOf(rows));
}

// The first country of that name, or npos.
size_t RecordOf(const SelectCountryPanel& panel, const std::string& name) {
    return panel.Model().IndexOfName(name);
}

// The row of the named country, shown and within reach of a finger: a list
// that keeps only the rows in sight scrolls it into view first.
StepResult ReachRow(const char* verb, const Args& args, rt::Button*& button) {
    // Callers check that there is exactly one argument before they come here.
    const std::string quoted = rt::ScenarioParser::Quote(args.at(0));
    SelectCountryPanel* panel = Panel();
    // A missing panel is treated like an unknown name, so both end in the same message.
    const size_t record = panel ? RecordOf(*panel, args[0]) : CountryListModel::npos;
    if (record == CountryListModel::npos)
        return StepResult::Fail(std::string("cannot ") + verb + " country " + quoted +
                                ": the list has no row for it");
    SelectCountryItem* row = panel->RowInReach(record);
    // The row can be null, so it is tested before its object is asked for. On Ok the button is
    // never null, and callers rely on that.
    button = row ? row->GameObject().GetComponent<rt::Button>() : nullptr;
    if (!row || !row->GameObject().ActiveInHierarchy() || !button)
        return StepResult::Fail(std::string("cannot ") + verb + " country " + quoted +
                                ": its row is not shown");
    return StepResult::Ok();
}

StepResult PressCountry(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: press country \"NAME\"");
    rt::Button* button = nullptr;
    if (StepResult reached = ReachRow("press", args, button); !reached.ok)
        return reached;
    // The button can still refuse after ReachRow has found it; the step then fails and does not
    // pass without a press.
    if (!button->Press())
        return StepResult::Fail("cannot press country " + rt::ScenarioParser::Quote(args[0]) +
                                ": its row is not shown");
    return StepResult::Ok();
}

StepResult TapCountry(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: tap country \"NAME\"");
    rt::Button* button = nullptr;
    if (StepResult reached = ReachRow("tap", args, button); !reached.ok)
        return reached;
    // Goes through the same helper as a tap on a button, where the press step calls Press
    // directly.
    rt::ScenarioSteps::TapButton(*button);
    return StepResult::Ok();
}

StepResult ExpectCountries(const Args& args) {
    SelectCountryPanel* panel = Panel();
    if (!panel)
        return StepResult::Fail("expected countries, but there is no country list");
    Args names;
    for (const auto& country : panel->ShownCountries())
        names.push_back(country->Name);
    // Compares names, number and order at once: the arguments "A" "B" do not match a list showing
    // B, A. With no arguments the step passes only when no country is shown.
    if (names == args)
        return StepResult::Ok();
    return StepResult::Fail("expected the rows " + QuotedList(args) + ", found " +
                            QuotedList(names));
}

StepResult ExpectCountryCount(const Args& args) {
    size_t expected = 0;
    // The end pointer is formed only for a single argument, and the test below checks the count
    // first, so args[0] is not touched when it is missing. "12x" stops at the x and "-1" at its
    // sign, so both get the usage text.
    const char* end = args.size() == 1 ? args[0].data() + args[0].size() : nullptr;
    if (args.size() != 1 || std::from_chars(args[0].data(), end, expected).ptr != end)
        return StepResult::Fail("usage: expect country-count COUNT");
    SelectCountryPanel* panel = Panel();
    if (!panel)
        return StepResult::Fail("expected a count of countries, but there is no country list");
    const size_t shown = panel->ShownCountries().size();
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
    // The list's mark, and every row that shows it, and no other row.
    const CountryListModel& model = panel->Model();
    const size_t record = model.Marked();
    std::vector<SelectCountryItem*> marked;
    bool rowsAgree = true;
    for (SelectCountryItem* row : panel->Rows()) {
        if (row->Marked())
            marked.push_back(row);
        // A row agrees when it is marked exactly if it shows the marked record. A marked country
        // that has no row at the moment still passes, provided no other row is marked. Without a
        // mark the first test ends the expression, so Record is not called with npos.
        rowsAgree = rowsAgree && row->Marked() == (record != CountryListModel::npos &&
                                                   row->Info() == model.Record(record));
    }
    if (record != CountryListModel::npos && model.Record(record)->Name == args[0] && rowsAgree)
        return StepResult::Ok();
    // Lists the rows found marked, which may be none even though the model has a mark.
    return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                            " to be the one marked country, found the marked rows " +
                            Names(marked));
}

StepResult ExpectInView(const Args& args) {
    if (args.size() != 1)
        return StepResult::Fail("usage: expect country-in-view \"NAME\"");
    SelectCountryPanel* panel = Panel();
    // Asks with RowOf and not with RowInReach, which press and tap use to bring a row into view: a
    // check must not move the list it checks.
    SelectCountryItem* row = panel ? panel->RowOf(RecordOf(*panel, args[0])) : nullptr;
    // A null panel also leaves row null, so the panel is used only when it exists.
    if (!row || !panel->scrollView)
        return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                                " in view, but the list has no such row or no scroll view");
    auto* view = panel->scrollView->GameObject().GetComponent<rt::RectTransform>();
    auto* rect = row->GameObject().GetComponent<rt::RectTransform>();
    if (!view || !rect)
        return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                                " in view, but the row or the view has no rectangle");
    rt::RectTransform::Rect v = view->CanvasRect(), r = rect->CanvasRect();
    // Both rectangles are in canvas units, and touching edges count as inside. In a view with y 0
    // and height 100, a row at y 80 with height 20 ends at 100 and passes; at y 90 it ends at 110
    // and fails.
    bool inside = row->GameObject().ActiveInHierarchy() && r.x >= v.x && r.y >= v.y &&
                  r.x + r.width <= v.x + v.width && r.y + r.height <= v.y + v.height;
    if (inside)
        return StepResult::Ok();
    return StepResult::Fail("expected " + rt::ScenarioParser::Quote(args[0]) +
                            " wholly in view, found its row outside the scroll view");
}

}  // namespace

// The text "tap country" must match the one TapStepFor writes, or the steps it produces would not
// be found.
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
    // A row without a country has no name to tap it by, so it gets no step, like a control that is
    // no row.
    if (!row || !row->Info())
        return std::nullopt;
    return "tap country " + rt::ScenarioParser::Quote(row->Info()->Name);
}

}  // namespace velmora
