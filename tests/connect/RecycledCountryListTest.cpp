// The country list above its threshold of records: a few dozen countries,
// a viewport a few lines tall, rows only for the countries in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CountryFixture.h"
#include "connect/RowCells.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

constexpr size_t npos = CountryListModel::npos;

// Two cells a line, 100 canvas units apart; a line of cells is 90 tall.
class TwoColumns : public RowCells {
public:
    size_t CellsPerLine() const override { return 2; }
    float LinePitch() const override { return 100.0f; }
    float Inset() const override { return 0.0f; }
    void PlaceInCell(rt::GameObject& row, size_t cell) override {
        auto* rect = row.GetComponent<rt::RectTransform>();
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta({190.0f, 90.0f});
        rect->SetAnchoredPosition(
            {static_cast<float>(cell % 2) * 200.0f, -static_cast<float>(cell / 2) * LinePitch()});
    }
    void FitCells(size_t cells) override {
        auto* own = GameObject().GetComponent<rt::RectTransform>();
        own->SetSizeDelta({0.0f, static_cast<float>((cells + 1) / 2) * LinePitch()});
    }
};

class RecycledCountryTest : public CountryTest {
protected:
    static constexpr float kViewHeight = 350.0f;
    static constexpr size_t kCountries = 40;
    // Five lines can show at once, with a line more at each end, and the
    // first, the last and the focused country beyond them.
    static constexpr size_t kMostRows = 7 * 2 + 3;

    RecycledCountryTest() {
        auto& listObject = list->GameObject();
        auto& viewport = rt::GameObject::Create("Viewport", &listObject);
        auto& viewRect = viewport.AddComponent<rt::RectTransform>();
        viewRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        viewRect.SetSizeDelta({400.0f, kViewHeight});
        scroll = &viewport.AddComponent<rt::ScrollRect>();
        items->SetParent(&viewport);
        auto& itemsRect = items->AddComponent<rt::RectTransform>();
        itemsRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemsRect.SetPivot({0.5f, 1.0f});
        items->AddComponent<TwoColumns>();
        scroll->content = itemsRect;
        list->scrollView = *scroll;
        list->ItemTemplate = &MakeButtonRow;
        list->recycleAbove = 8;
        // "Country 00" to "Country 39": the tens and the units searchable.
        info->countries.clear();
        for (size_t i = 0; i < kCountries; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Country %02zu", i);
            info->countries.push_back(Country(name, "flags/" + std::to_string(i) + ".png"));
        }
        info->CountryName->SetText("Country 00");
        info->CountryIcon->SetSprite("flags/0.png");
    }

    static rt::GameObject& MakeButtonRow(rt::GameObject* parent) {
        rt::GameObject& row = MakeRow(parent);
        row.AddComponent<rt::RectTransform>();
        auto& button = row.AddComponent<rt::Button>();
        auto* item = row.GetComponent<SelectCountryItem>();
        button.onClick += rt::Bind(item, &SelectCountryItem::OnClick);
        return row;
    }

    // The record a row shows, by its index among the countries.
    size_t RecordOf(const SelectCountryItem& row) const {
        return list->Model().IndexOf(row.Info().get());
    }
    size_t CellOf(const SelectCountryItem& row) const {
        auto rect = row.GameObject().GetComponent<rt::RectTransform>()->AnchoredPosition();
        return static_cast<size_t>(-rect.y / 100.0f) * 2 + (rect.x > 0.0f ? 1 : 0);
    }
    bool WhollyInView(const SelectCountryItem& row) const {
        auto v = scroll->GameObject().GetComponent<rt::RectTransform>()->CanvasRect();
        auto r = row.GameObject().GetComponent<rt::RectTransform>()->CanvasRect();
        return row.GameObject().ActiveInHierarchy() && r.y >= v.y &&
               r.y + r.height <= v.y + v.height;
    }
    rt::Button& ButtonOf(size_t record) const {
        SelectCountryItem* row = list->RowOf(record);
        EXPECT_NE(row, nullptr) << "no row for country " << record;
        return *row->GameObject().GetComponent<rt::Button>();
    }
    const SelectCountryItem* FocusedRow() const {
        rt::Component* focused = rt::Focus::Instance().Current();
        return focused ? focused->GameObject().GetComponent<SelectCountryItem>() : nullptr;
    }
    // Every bound row stands in its record's cell, under the container in
    // the order of the cells, and every cell the view touches has its row.
    void ExpectRowsFollowTheirRecords(const std::string& when) const {
        std::vector<SelectCountryItem*> rows = list->Rows();
        std::set<size_t> bound;
        size_t lastCell = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const size_t record = RecordOf(*rows[i]);
            const size_t position = list->Model().PositionOf(record);
            ASSERT_NE(position, npos) << when << ": a row of a country the search hides";
            EXPECT_EQ(CellOf(*rows[i]), position) << when << ": " << rows[i]->Info()->Name;
            EXPECT_EQ(rows[i]->countryName->GetText(), rows[i]->Info()->Name) << when;
            EXPECT_TRUE(bound.insert(record).second) << when << ": two rows for " << record;
            EXPECT_TRUE(i == 0 || position > lastCell) << when << ": out of cell order";
            lastCell = position;
        }
        const float top = scroll->Position();
        const size_t matches = list->Model().Matches().size();
        for (size_t cell = 0; cell < matches; ++cell) {
            const float cellTop = static_cast<float>(cell / 2) * 100.0f;
            if (cellTop < top + kViewHeight && cellTop + 90.0f > top) {
                EXPECT_TRUE(bound.count(list->Model().Matches()[cell]))
                    << when << ": cell " << cell;
            }
        }
    }

    rt::ScrollRect* scroll = nullptr;
};

TEST_F(RecycledCountryTest, BelowTheThresholdEveryCountryHasItsRowInOrder) {
    list->recycleAbove = kCountries;
    Open();
    OpenList();
    EXPECT_FALSE(list->Recycled());
    ASSERT_EQ(items->Children().size(), kCountries);
    for (size_t i = 0; i < kCountries; ++i)
        EXPECT_EQ(Row(i).Info().get(), info->countries[i].get()) << i;
}

TEST_F(RecycledCountryTest, AboveItRowsAreOnlyForTheCellsAroundTheViewAndTheContentHoldsAll) {
    Open();
    OpenList();
    ASSERT_TRUE(list->Recycled());
    EXPECT_LE(items->Children().size(), kMostRows);
    EXPECT_GE(list->Rows().size(), 8u);
    EXPECT_FLOAT_EQ(scroll->MaxPosition(), 20 * 100.0f - kViewHeight);
    ExpectRowsFollowTheirRecords("at the top");
    EXPECT_EQ(list->Rows().front()->Info().get(), info->countries[0].get());
}

TEST_F(RecycledCountryTest, ATemplateWithoutARowComponentIsLoggedOnceAndBindsNothing) {
    list->ItemTemplate = [](rt::GameObject* parent) -> rt::GameObject& {
        return rt::GameObject::Create("Bare", parent);
    };
    Open();
    testing_support::LogCapture log;
    OpenList();
    scroll->SetPosition(500.0f);
    session.Frames(2);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_TRUE(items->Children().empty());
    EXPECT_EQ(list->ShownCountries().size(), kCountries) << "the countries are still there";
}

TEST_F(RecycledCountryTest, ScrollingBindsTheCountriesThatComeIntoView) {
    Open();
    OpenList();
    const size_t built = items->Children().size();
    for (float position : {40.0f, 250.0f, 1000.0f, 1230.0f, 1650.0f, 700.0f, 0.0f}) {
        scroll->SetPosition(position);
        ExpectRowsFollowTheirRecords("at " + std::to_string(position));
    }
    // At the bottom: the last country is there to see.
    scroll->SetPosition(scroll->MaxPosition());
    ASSERT_NE(list->RowOf(kCountries - 1), nullptr);
    EXPECT_TRUE(WhollyInView(*list->RowOf(kCountries - 1)));
    // Rows are reused: a trip through the list makes no more than a full
    // window's; a frame later they are still where they were bound.
    session.Frames(1);
    ExpectRowsFollowTheirRecords("a frame after the bottom");
    EXPECT_GE(items->Children().size(), built);
    EXPECT_LE(items->Children().size(), kMostRows);
}

TEST_F(RecycledCountryTest, AnOpenListAtRestAsksForNoPicture) {
    Open();
    OpenList();
    scroll->SetPosition(430.0f);
    session.Frames(2);
    rt::World::Current().ConsumeRedraw();
    session.Frames(3);
    EXPECT_FALSE(rt::World::Current().ConsumeRedraw());
}

TEST_F(RecycledCountryTest, ARowKeepsItsCountryWhileTheCountryStaysInTheWindow) {
    Open();
    OpenList();
    SelectCountryItem* row = list->RowOf(6);
    ASSERT_NE(row, nullptr);
    scroll->SetPosition(100.0f);
    EXPECT_EQ(list->RowOf(6), row);
    EXPECT_EQ(RecordOf(*row), 6u);
}

TEST_F(RecycledCountryTest, SearchBindsTheMatchesFromTheTopAndEnterPicksTheOnlyOne) {
    AddSearch();
    Open();
    OpenList();
    scroll->SetPosition(900.0f);
    const struct {
        const char* text;
        size_t matches;
    } cases[] = {{"3", 13}, {"country 1", 10}, {" COUNTRY 2", 10}, {"", kCountries + 2}};
    for (const auto& c : cases) {
        search->SetText(c.text);
        EXPECT_EQ(list->ShownCountries().size(), c.matches) << c.text;
        EXPECT_EQ(scroll->Position(), 0.0f) << c.text;
        EXPECT_FLOAT_EQ(items->GetComponent<rt::RectTransform>()->CanvasRect().height,
                        static_cast<float>((c.matches + 1) / 2) * 100.0f)
            << c.text;
        ExpectRowsFollowTheirRecords(c.text);
        EXPECT_FALSE(noMatch->ActiveSelf()) << c.text;
    }
    search->SetText("atlantis");
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_TRUE(noMatch->ActiveSelf());

    std::vector<CountryItem*> picked;
    list->OnCountrySelect += [&](std::shared_ptr<CountryItem> c) { picked.push_back(c.get()); };
    search->SetText("3");
    search->onSubmit.Invoke("3");
    EXPECT_TRUE(picked.empty()) << "Enter with more than one match picks nothing";
    search->SetText("37");
    search->onSubmit.Invoke("37");
    EXPECT_EQ(picked, std::vector<CountryItem*>{info->countries[37].get()});
    EXPECT_EQ(info->CountryName->GetText(), "Country 37");
    EXPECT_FALSE(list->GameObject().ActiveSelf());
}

TEST_F(RecycledCountryTest, TheCountryOnDisplayIsMarkedAndRevealedAndTheMarkFollowsIt) {
    info->CountryName->SetText("Country 31");
    info->CountryIcon->SetSprite("flags/31.png");
    Open();
    OpenList();
    session.Frames(1);
    SelectCountryItem* marked = list->RowOf(31);
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(WhollyInView(*marked));
    EXPECT_EQ(list->Model().Marked(), 31u);
    auto markedRows = [this] {
        std::vector<size_t> records;
        for (SelectCountryItem* row : list->Rows())
            if (row->Marked())
                records.push_back(RecordOf(*row));
        return records;
    };
    EXPECT_EQ(markedRows(), std::vector<size_t>{31});
    scroll->SetPosition(0.0f);
    EXPECT_TRUE(markedRows().empty()) << "the row that showed the mark now shows another";
    scroll->SetPosition(1500.0f);
    EXPECT_EQ(markedRows(), std::vector<size_t>{31});

    // A pick by a row hands on the record the row is bound to.
    std::vector<CountryItem*> picked;
    list->OnCountrySelect += [&](std::shared_ptr<CountryItem> c) { picked.push_back(c.get()); };
    ButtonOf(35).Press();
    EXPECT_EQ(picked, std::vector<CountryItem*>{info->countries[35].get()});
    OpenList();
    session.Frames(1);
    EXPECT_EQ(markedRows(), std::vector<size_t>{35});
    EXPECT_TRUE(WhollyInView(*list->RowOf(35)));
}

TEST_F(RecycledCountryTest, AReachedCountryIsScrolledIntoViewFirst) {
    AddSearch();
    Open();
    OpenList();
    ASSERT_EQ(list->RowOf(28), nullptr);
    SelectCountryItem* row = list->RowInReach(28);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RecordOf(*row), 28u);
    EXPECT_TRUE(WhollyInView(*row));
    ExpectRowsFollowTheirRecords("after reaching 28");
    search->SetText("country 1");
    EXPECT_EQ(list->RowInReach(28), nullptr) << "hidden by the search";
    EXPECT_NE(list->RowInReach(19), nullptr);
}

TEST_F(RecycledCountryTest, TheKeyboardGoesOnPastTheLastRowInSight) {
    Open();
    OpenList();
    rt::Focus::Instance().Set(&ButtonOf(0));
    for (size_t record = 2; record < kCountries; record += 2) {
        ASSERT_TRUE(rt::Focus::Instance().Press(rt::Key::Down)) << record;
        session.Frames(1);
        const SelectCountryItem* focused = FocusedRow();
        ASSERT_NE(focused, nullptr) << record;
        EXPECT_EQ(RecordOf(*focused), record);
        EXPECT_TRUE(WhollyInView(*focused)) << record;
    }
    ExpectRowsFollowTheirRecords("at the end of the keys");
    ASSERT_TRUE(rt::Focus::Instance().Press(rt::Key::Right));
    session.Frames(1);
    EXPECT_EQ(RecordOf(*FocusedRow()), kCountries - 1);
    ASSERT_TRUE(rt::Focus::Instance().Press(rt::Key::PageUp));
    session.Frames(1);
    ASSERT_NE(FocusedRow(), nullptr);
    EXPECT_LT(RecordOf(*FocusedRow()), kCountries - 4) << "the focus went along with the page";
    EXPECT_TRUE(WhollyInView(*FocusedRow()));
}

TEST_F(RecycledCountryTest, TabWalksTheCountriesInTheirOrderThroughAndPastTheView) {
    Open();
    OpenList();
    rt::Focus::Instance().Set(&ButtonOf(0));
    for (size_t record = 1; record < 16; ++record) {
        ASSERT_TRUE(rt::Focus::Instance().Press(rt::Key::Tab)) << record;
        session.Frames(1);
        ASSERT_NE(FocusedRow(), nullptr) << record;
        EXPECT_EQ(RecordOf(*FocusedRow()), record);
        EXPECT_TRUE(WhollyInView(*FocusedRow())) << record;
    }
}

TEST_F(RecycledCountryTest, HomeAndEndGoToTheEndsOfTheListNotOfTheRowsInSight) {
    AddSearch();
    Open();
    OpenList();
    scroll->SetPosition(800.0f);
    session.Frames(1);
    rt::Focus::Instance().Set(&ButtonOf(list->Model().Matches()[17]));
    const struct {
        const char* search;
        rt::Key key;
        size_t record;
    } cases[] = {{"", rt::Key::End, kCountries + 1},
                 {"", rt::Key::Home, 0},
                 {"country 2", rt::Key::End, 29},
                 {"country 2", rt::Key::Home, 20}};
    for (const auto& c : cases) {
        if (search->GetText() != c.search) {
            search->SetText(c.search);
            rt::Focus::Instance().Set(&ButtonOf(list->Model().Matches()[4]));
            session.Frames(1);
        }
        ASSERT_TRUE(rt::Focus::Instance().Press(c.key)) << c.search;
        session.Frames(1);
        ASSERT_NE(FocusedRow(), nullptr) << c.search;
        EXPECT_EQ(RecordOf(*FocusedRow()), c.record) << c.search;
        EXPECT_TRUE(WhollyInView(*FocusedRow())) << c.search;
        ExpectRowsFollowTheirRecords(c.search);
    }
}

TEST_F(RecycledCountryTest, AFocusedCountryScrolledAwayAndBackIsStillFocused) {
    Open();
    OpenList();
    rt::Focus::Instance().Set(&ButtonOf(3));
    session.Frames(1);
    scroll->SetPosition(scroll->MaxPosition());
    session.Frames(1);
    ASSERT_NE(FocusedRow(), nullptr) << "the focus stays with its country out of sight";
    EXPECT_EQ(RecordOf(*FocusedRow()), 3u);
    ExpectRowsFollowTheirRecords("with the focused country away");
    scroll->SetPosition(0.0f);
    session.Frames(1);
    ASSERT_NE(FocusedRow(), nullptr);
    EXPECT_EQ(RecordOf(*FocusedRow()), 3u);
    EXPECT_EQ(FocusedRow(), list->RowOf(3));
    EXPECT_TRUE(WhollyInView(*FocusedRow()));
}

}  // namespace
}  // namespace velmora
