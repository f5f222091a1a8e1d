#pragma once

#include <optional>
#include <string>

namespace rt {
class GameObject;
class ScenarioRunner;
}  // namespace rt

namespace velmora {

// Scenario steps for the connection screen's country list, which finds its
// rows by the country they show (every row's object has the same name):
//   press country "NAME"             presses the shown row of that country
//   tap country "NAME"               a person's tap on it (see `tap`)
//   expect countries ["NAME"]...     the countries shown, in their order
//                                    (none: no country is shown)
//   expect country-count COUNT       this many countries are shown
//   expect country-marked "NAME"     the list marks that country, and so
//                                    do the rows showing it, and no other
//   expect country-in-view "NAME"    its row lies wholly inside the list's
//                                    scroll view
// They go by the list's countries, not its row objects: a long list keeps
// rows only for the countries in sight, and press and tap scroll a country
// into view before they reach its row. All of them need the list to have
// been opened once.
class CountrySteps {
public:
    static void Add(rt::ScenarioRunner& runner);
    // `tap country "NAME"` for a tap on a row of the list, which its path
    // does not tell from the others; none for any other control.
    static std::optional<std::string> TapStepFor(const rt::GameObject& control);
};

}  // namespace velmora
