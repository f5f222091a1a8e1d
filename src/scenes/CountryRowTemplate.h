#pragma once

#include "runtime/core/GameObject.h"

namespace velmora {

// The country list's row: a card with the flag and the name, pressed as a
// whole, and a mark (outline and check, "Selected") for the country on
// display. Builds a fresh row under the parent, with its SelectCountryItem
// wired to the row's own flag, name, mark and button.
class CountryRowTemplate {
public:
    static rt::GameObject& Make(rt::GameObject* parent);
};

}  // namespace velmora
