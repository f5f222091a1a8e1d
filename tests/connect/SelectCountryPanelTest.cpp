#include "connect/SelectCountryPanel.h"

#include <gtest/gtest.h>

#include "CountryFixture.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

TEST_F(CountryTest, RowsAreBuiltWhenTheListFirstShowsInOrderOnTheSameRecords) {
    Open();
    EXPECT_TRUE(items->Children().empty());
    OpenList();
    ASSERT_EQ(items->Children().size(), info->countries.size());
    for (size_t i = 0; i < info->countries.size(); ++i) {
        EXPECT_EQ(Row(i).Info().get(), info->countries[i].get()) << i;
        EXPECT_EQ(Row(i).countryName->GetText(), info->countries[i]->Name) << i;
    }
}

TEST_F(CountryTest, RowsAreNeverRebuilt) {
    Open();
    OpenList();
    list->OnClose();
    info->countries.push_back(Country("Spain", "flags/es.png"));
    OpenList();
    EXPECT_EQ(items->Children().size(), 3u);
}

TEST_F(CountryTest, PickingARowUpdatesTheDisplayAsksForAnInterstitialThenCloses) {
    Open();
    OpenList();
    bool openWhenAsked = false;
    list->OnCountrySelect +=
        [&](std::shared_ptr<CountryItem>) { openWhenAsked = list->GameObject().ActiveSelf(); };
    Row(2).OnClick();
    EXPECT_TRUE(openWhenAsked);
    EXPECT_FALSE(list->GameObject().ActiveSelf());
    EXPECT_EQ(info->CountryName->GetText(), "Brazil");
    EXPECT_EQ(info->CountryIcon->SpritePath(), "flags/br.png");
    EXPECT_EQ(InterstitialRequests("interstital"), 1);
}

TEST_F(CountryTest, ClosingAsksForNoAdvertisement) {
    Open();
    OpenList();
    list->OnClose();
    EXPECT_FALSE(list->GameObject().ActiveSelf());
    EXPECT_EQ(InterstitialRequests("interstital"), 0);
    EXPECT_EQ(info->CountryName->GetText(), "United States");
}

TEST_F(CountryTest, AnEmptyListOpensAndCloses) {
    info->countries.clear();
    Open();
    OpenList();
    EXPECT_TRUE(items->Children().empty());
    list->OnClose();
    EXPECT_FALSE(list->GameObject().ActiveSelf());
}

TEST_F(CountryTest, AMissingRecordGetsNoRowAndIsLogged) {
    info->countries.insert(info->countries.begin() + 1, nullptr);
    Open();
    testing_support::LogCapture log;
    OpenList();
    EXPECT_EQ(log.Errors().size(), 1u);
    ASSERT_EQ(items->Children().size(), 3u);
    EXPECT_EQ(Row(1).Info()->Name, "Japan");
}

TEST_F(CountryTest, ATemplateWithoutARowComponentBuildsNothing) {
    list->ItemTemplate = [](rt::GameObject* parent) -> rt::GameObject& {
        return rt::GameObject::Create("Bare", parent);
    };
    Open();
    testing_support::LogCapture log;
    OpenList();
    session.Frames(1);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(items->Children().empty());
}

}  // namespace
}  // namespace velmora
