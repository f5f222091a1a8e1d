/*
 * Keeps a row's record, picture, text and mark in step, and hands the shared record on when the
 * row is pressed.
 */
#include "connect/SelectCountryItem.h"

#include "runtime/core/Debug.h"

namespace velmora {

void SelectCountryItem::SetInfo(std::shared_ptr<CountryItem> info) {
    if (!info) {
        rt::Debug::LogError("SelectCountryItem: a row needs a country record; keeping the old one");
        return;
    }
    _info = std::move(info);
    countryIcon->SetSprite(_info->Icon);
    countryName->SetText(_info->Name);
}

void SelectCountryItem::SetMarked(bool marked) {
    m_marked = marked;
    if (selectedMark)
        selectedMark->SetActive(marked);
}

void SelectCountryItem::OnClick() {
    // Until SetInfo has accepted a record, this hands on null.
    OnSelect.Invoke(_info);
}

}  // namespace velmora
