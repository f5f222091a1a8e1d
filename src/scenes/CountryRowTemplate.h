#pragma once

#include "runtime/core/GameObject.h"

namespace velmora {

// The country list's row: a card with the flag and the name, pressed as a
// whole. Builds a fresh row under the parent, with its SelectCountryItem
// wired to the row's own flag, name and button.
class CountryRowTemplate {
public:
    static rt::GameObject& Make(rt::GameObject* parent);
};

}  // namespace velmora
