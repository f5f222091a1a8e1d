#pragma once

namespace rt {
class ScenarioRunner;
}

namespace velmora {

// Scenario steps for the connection screen's country list, which finds its
// rows by the country they show (every row's object has the same name):
//   press country "NAME"             presses the shown row of that country
//   expect countries ["NAME"]...     the rows shown, in their order (none:
//                                    no row is shown)
//   expect country-count COUNT       this many rows are shown
//   expect country-marked "NAME"     the one marked row is that country's
//   expect country-in-view "NAME"    its row lies wholly inside the list's
//                                    scroll view
// All of them need the list to have been opened once.
class CountrySteps {
public:
    static void Add(rt::ScenarioRunner& runner);
};

}  // namespace velmora
