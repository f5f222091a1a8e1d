#pragma once

#include <memory>

#include "connect/CountryItem.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace velmora {

// One row of the country list: shows a country and reports a press on it.
// The list marks the row of the country on display.
class SelectCountryItem : public rt::Component {
public:
    // Raised by OnClick with the row's country (the shared record, not a copy).
    rt::Event<std::shared_ptr<CountryItem>> OnSelect;
    rt::Ref<rt::Image> countryIcon;  // set by the row's template
    rt::Ref<rt::Text> countryName;   // set by the row's template
    // Shown while the row is marked; optional, set by the row's template.
    rt::Ref<rt::GameObject> selectedMark;

    const std::shared_ptr<CountryItem>& Info() const { return _info; }
    // Stores the record and shows its flag and name at once. A null record
    // is refused with a log line and the row stays as it was.
    void SetInfo(std::shared_ptr<CountryItem> info);

    // Bound to the row's press.
    void OnClick();

    bool Marked() const { return m_marked; }
    void SetMarked(bool marked);

private:
    std::shared_ptr<CountryItem> _info;
    bool m_marked = false;
};

}  // namespace velmora
