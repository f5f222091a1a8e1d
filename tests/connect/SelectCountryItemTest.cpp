/*
 * Checks a country row on its own, without the list around it. The record passed to SetInfo drives
 * the flag and name, a click hands that same record to the listeners, and a separate object shows
 * or hides with the marked state. The fixture wires only the icon and the text, so every test
 * starts without a record or a mark object.
 */
#include "connect/SelectCountryItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

using velmora::CountryItem;
using velmora::SelectCountryItem;

class SelectCountryItemTest : public testing::Test {
protected:
    SelectCountryItemTest() {
        auto& row = rt::GameObject::Create("Row");
        item = &row.AddComponent<SelectCountryItem>();
        item->countryIcon = rt::GameObject::Create("Flag", &row).AddComponent<rt::Image>();
        item->countryName = rt::GameObject::Create("Name", &row).AddComponent<rt::Text>();
    }
    // Members are built before the constructor body runs, so the world exists by the time Row is
    // created; declared first, it is destroyed last.
    testing_support::TestWorld test;
    SelectCountryItem* item = nullptr;
    std::shared_ptr<CountryItem> japan =
        std::make_shared<CountryItem>(CountryItem{"Japan", "flags/jp.png"});
};

TEST_F(SelectCountryItemTest, SettingInfoShowsTheFlagAndName) {
    item->SetInfo(japan);
    EXPECT_EQ(item->Info(), japan);
    EXPECT_EQ(item->countryIcon->SpritePath(), "flags/jp.png");
    EXPECT_EQ(item->countryName->GetText(), "Japan");
}

TEST_F(SelectCountryItemTest, ClickRaisesOnSelectWithTheSharedRecord) {
    item->SetInfo(japan);
    std::vector<std::shared_ptr<CountryItem>> picked;
    item->OnSelect += [&](std::shared_ptr<CountryItem> info) { picked.push_back(info); };
    item->OnClick();
    ASSERT_EQ(picked.size(), 1U);
    // Compares addresses: the listener must get the shared record itself, not an equal copy.
    EXPECT_EQ(picked[0].get(), japan.get());
}

TEST_F(SelectCountryItemTest, NullRecordIsRefusedAndTheRowKeepsItsCountry) {
    item->SetInfo(japan);
    item->SetInfo(nullptr);
    EXPECT_EQ(item->Info(), japan);
    EXPECT_EQ(item->countryName->GetText(), "Japan");
}

TEST_F(SelectCountryItemTest, TheMarkShowsAndHidesItsObject) {
    auto& mark = rt::GameObject::Create("Selected", &item->GameObject());
    // Starts hidden so that the check below proves SetMarked(true) switched it on.
    mark.SetActive(false);
    item->selectedMark = mark;
    item->SetMarked(true);
    EXPECT_TRUE(item->Marked());
    EXPECT_TRUE(mark.ActiveSelf());
    item->SetMarked(false);
    EXPECT_FALSE(mark.ActiveSelf());
    // The previous call left the row unmarked, so the last check can only pass if the state is
    // stored without an object to show it.
    item->selectedMark = nullptr;
    item->SetMarked(true);
    EXPECT_TRUE(item->Marked()) << "a row without a mark object still knows";
}

}  // namespace
