/*
 * Runs the country list together with the info display that it updates. Rows are built from
 * info->countries the first time the list shows; a pick then travels from the row's click through
 * OnCountrySelect to the display and one interstitial request, after which the list closes.
 * Searching only hides rows, so their order stays that of the records. A test that needs other
 * records or another template sets them before the first OpenList, since rows are built once.
 */
#include "connect/SelectCountryPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        // Compared by address: the row must share the record held in countries.
        EXPECT_EQ(Row(i).Info().get(), info->countries[i].get()) << i;
        EXPECT_EQ(Row(i).countryName->GetText(), info->countries[i]->Name) << i;
    }
}

TEST_F(CountryTest, RowsAreNeverRebuilt) {
    Open();
    OpenList();
    list->OnClose();
    // Added while the list is closed, this fourth record gets no row; reopening shows the three
    // built the first time.
    info->countries.push_back(Country("Spain", "flags/es.png"));
    OpenList();
    EXPECT_EQ(items->Children().size(), 3u);
}

TEST_F(CountryTest, PickingARowUpdatesTheDisplayAsksForAnInterstitialThenCloses) {
    Open();
    OpenList();
    // Sampled inside the listener because the list is already closed when OnClick returns; this is
    // what proves the order of the two.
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
    // The records become United States, null, Japan, Brazil. The null is skipped, so Japan is
    // record 2 but row 1: after a skip, row and record indexes no longer agree.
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
    // A frame runs first so that objects due for destruction are gone when the children are
    // counted.
    session.Frames(1);
    // One error in all, although three records were waiting for a row.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(items->Children().empty());
}

using Names = std::vector<std::string>;

TEST_F(CountryTest, SearchHidesRowsWithoutTheTextCaseAndAccentsAside) {
    // The search field is added before the panel opens. With it in place the tests work on five
    // records instead of three.
    AddSearch();
    Open();
    OpenList();
    // Both the typed text and the names are folded: "Turkiye" and "türk" each find Türkiye. Blanks
    // around the text are ignored, and "a" drops United Kingdom and Türkiye because neither
    // contains that letter.
    const struct {
        const char* text;
        Names shown;
    } cases[] = {
        {"united", {"United States", "United Kingdom"}},
        {"Turkiye", {"Türkiye"}},
        {"türk", {"Türkiye"}},
        {"  JAPAN ", {"Japan"}},
        {"a", {"United States", "Japan", "Brazil"}},
        {"", {"United States", "Japan", "Brazil", "United Kingdom", "Türkiye"}},
    };
    // All cases run on one open list, so each also checks that rows hidden by the text before it
    // come back.
    for (const auto& c : cases) {
        search->SetText(c.text);
        EXPECT_EQ(Shown(), c.shown) << c.text;
        EXPECT_FALSE(noMatch->ActiveSelf()) << c.text;
    }
    ASSERT_EQ(items->Children().size(), 5u) << "rows are hidden, never removed";
    for (size_t i = 0; i < info->countries.size(); ++i)
        EXPECT_EQ(Row(i).Info().get(), info->countries[i].get()) << "nor reordered";
}

TEST_F(CountryTest, ASearchWithoutMatchSaysSoUntilItIsCleared) {
    AddSearch();
    Open();
    OpenList();
    search->SetText("Atlantis");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(noMatch->ActiveSelf());
    search->SetText("");
    EXPECT_FALSE(noMatch->ActiveSelf());
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(CountryTest, APickThroughASearchHandsOnTheSameRecordAndTheSearchEndsWithTheList) {
    AddSearch();
    Open();
    OpenList();
    std::vector<CountryItem*> picked;
    list->OnCountrySelect += [&](std::shared_ptr<CountryItem> c) { picked.push_back(c.get()); };
    search->SetText("türk");
    // Goes from the match to its row through RowOf; "türk" matches only Türkiye, which is record
    // 4.
    list->RowOf(list->Model().Matches().front())->OnClick();
    EXPECT_EQ(picked, std::vector<CountryItem*>{info->countries[4].get()});
    EXPECT_FALSE(list->GameObject().ActiveSelf());
    EXPECT_EQ(info->CountryName->GetText(), "Türkiye");
    EXPECT_EQ(InterstitialRequests("interstital"), 1);

    OpenList();
    EXPECT_EQ(search->GetText(), "");
    EXPECT_EQ(Shown().size(), 5u);
    search->SetText("japan");
    list->OnClose();
    EXPECT_EQ(search->GetText(), "") << "closing forgets the search too";
    // Still the single request from the pick above; closing added none.
    EXPECT_EQ(InterstitialRequests("interstital"), 1);
}

TEST_F(CountryTest, TheRowOfTheCountryOnDisplayIsMarkedEachTimeTheListOpens) {
    Open();
    OpenList();
    // Collects the names of all marked rows, so comparing the result with one name also proves
    // that no other row is marked.
    auto marked = [this] {
        Names names;
        for (size_t i = 0; i < items->Children().size(); ++i)
            if (Row(i).Marked())
                names.push_back(Row(i).Info()->Name);
        return names;
    };
    EXPECT_EQ(marked(), Names{"United States"});
    Row(2).OnClick();
    // The pick put Brazil on display, so this opening must move the mark and clear the one on
    // United States.
    OpenList();
    EXPECT_EQ(marked(), Names{"Brazil"});
    // A display that shows none of the records marks no row.
    list->OnClose();
    // Changing only the shown text is enough to lose the mark, so it follows the display and not
    // the last pick.
    info->CountryName->SetText("Atlantis");
    OpenList();
    EXPECT_TRUE(marked().empty());
}

}  // namespace
}  // namespace velmora
