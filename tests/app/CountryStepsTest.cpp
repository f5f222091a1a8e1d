/*
 * Drives the country list with scenario steps in a whole phone session. SetUp goes from the
 * startup scene to the main menu, makes the list recycle its rows and opens it. The tests then run
 * steps on countries that have no row at that moment, either because they are out of sight or
 * because the search hides them. The result is read from the connection screen as well as through
 * the steps.
 */
#include "app/CountrySteps.h"

#include <gtest/gtest.h>

#include <string>

#include "connect/ConnectInfoPanel.h"
#include "connect/SelectCountryPanel.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartupScene.h"
#include "support/PhoneSession.h"

namespace velmora {
namespace {

// The connection screen's list with its threshold set below the scene's
// countries, so that it keeps rows only for those in sight, driven by the
// country steps.
class CountryStepsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(rt::DevicePanel::Instance().Set("signed-in", "no", &error)) << error;
        StartupScene::Register();
        MainMenuScene::Register();
        rt::World::Current().LoadSceneNow(StartupScene::kName);
        // The startup scene moves on to the main menu by itself after some frames; the connection
        // screen can be looked up only after that.
        ASSERT_TRUE(session.RunUntil(
            [] { return rt::SceneManager::ActiveSceneName() == MainMenuScene::kName; }));
        info = rt::FindObjectOfType<ConnectInfoPanel>();
        ASSERT_NE(info, nullptr);
        panel = info->countrySelectPanel.Get();
        // Set before the list opens. Ten is fewer than the scene's countries, which the Recycled
        // check below confirms.
        panel->recycleAbove = 10;
        OpenList();
        ASSERT_TRUE(panel->Recycled());
        middle = info->countries[info->countries.size() / 2]->Name;
    }
    void OpenList() {
        // Two frames pass after the click before the tests rely on the rows.
        info->OnCountryClick();
        session.Frames(2);
    }
    rt::StepResult Run(const std::string& text) {
        auto parsed = rt::ScenarioParser::Parse(text);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        return runner.Run(parsed.steps, "t.scn", [](rt::ScenarioMode, rt::ScenarioRunner& steps) {
            CountrySteps::Add(steps);
            return rt::StepResult::Ok();
        });
    }
    // Country names may contain spaces, and unquoted they would split into several words of a
    // step.
    std::string Quoted(const std::string& name) { return rt::ScenarioParser::Quote(name); }

    testing_support::PhoneSession session{testing_support::PhoneSession::Mode::Desktop};
    rt::ScenarioRunner runner;
    // Both are found by SetUp and belong to the loaded scene, not to the test.
    ConnectInfoPanel* info = nullptr;
    SelectCountryPanel* panel = nullptr;
    // Out of sight when the list opens on the country on display.
    std::string middle;
};

TEST_F(CountryStepsTest, ATapOnACountryOutOfSightScrollsItIntoViewAndPicksIt) {
    // No row means that there is nothing to tap yet, so the step has to scroll first.
    ASSERT_EQ(panel->RowOf(info->countries.size() / 2), nullptr) << "out of sight";
    auto result =
        Run("expect country-count " + std::to_string(info->countries.size()) +
            "\nexpect country-marked \"United States\"\ntap country " + Quoted(middle) + "\n");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(info->CountryName->GetText(), middle);
    // Opened again to see that the mark has moved to the picked country and that the list now
    // opens with it in view.
    OpenList();
    result = Run("expect country-marked " + Quoted(middle) + "\nexpect country-in-view " +
                 Quoted(middle) + "\n");
    EXPECT_TRUE(result.ok) << result.error;
}

TEST_F(CountryStepsTest, StepsOnACountryTheSearchHidesSayItIsNotShown) {
    // Typed in lower case although the names begin with "United", so the search has to ignore
    // case.
    panel->searchField->SetText("united");
    auto result = Run("press country " + Quoted(middle) + "\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("is not shown"), std::string::npos) << result.error;
    // Builds the expected names from the scene's own countries, in their order, so the test holds
    // no fixed list.
    std::string united;
    for (const auto& country : info->countries)
        if (country->Name.starts_with("United "))
            united += " " + Quoted(country->Name);
    result = Run("expect countries" + united + "\n");
    EXPECT_TRUE(result.ok) << result.error;
    // A country that passes the search can still be pressed while the search is active.
    EXPECT_TRUE(Run("press country \"United Kingdom\"\n").ok);
    EXPECT_EQ(info->CountryName->GetText(), "United Kingdom");
}

}  // namespace
}  // namespace velmora
