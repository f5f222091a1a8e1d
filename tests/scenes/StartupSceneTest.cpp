/*
 * Loads the start-up scene on a simulated phone or desktop and follows it to a bare MainMenu scene
 * that the fixture registers. Progress can be watched in two places: the target that LoginScene
 * sets, and the bar and retry prompt that SplashView shows. Switches on the device panel make the
 * backend verify, refuse or stall, and so decide how far the target gets. The manager and the wait
 * indicator outlive the scene change, while the progress objects go with the scene.
 */
#include "scenes/StartupScene.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/SDKBridge.h"
#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "scenes/SplashView.h"
#include "scenes/WaitIndicator.h"
#include "session/EventName.h"
#include "session/LoginScene.h"
#include "session/SDKMgr.h"
#include "support/PhoneSession.h"

namespace velmora {
namespace {

using testing_support::PhoneSession;

class StartupSceneTest : public ::testing::Test {
protected:
    explicit StartupSceneTest(PhoneSession::Mode mode = PhoneSession::Mode::Phone) : session(mode) {
        StartupScene::Register();
        // This MainMenu holds a single empty object, so reaching it depends on start-up alone and
        // needs nothing of the real connection screen.
        rt::SceneManager::Register("MainMenu", [] { rt::GameObject::Create("MainMenuRoot"); });
    }

    void Load() { session.test.World().LoadSceneNow(StartupScene::kName); }
    static void Switch(const std::string& name, const std::string& value) {
        ASSERT_TRUE(rt::DevicePanel::Instance().Set(name, value));
    }
    // These helpers look the objects up afresh on each call, because a scene change replaces or
    // removes them.
    static bool OnMainMenu() { return rt::SceneManager::ActiveSceneName() == "MainMenu"; }
    static SplashView* Splash() { return rt::FindObjectOfType<SplashView>(); }
    static LoginScene* Progress() { return rt::FindObjectOfType<LoginScene>(); }

    PhoneSession session;
};

// The same fixture with the session in desktop mode; the mode has to go through the constructor
// because the session is built there.
class DesktopStartupSceneTest : public StartupSceneTest {
protected:
    DesktopStartupSceneTest() : StartupSceneTest(PhoneSession::Mode::Desktop) {}
};

TEST_F(StartupSceneTest, HoldsTheObjectsTheHostAndTheScreensExpect) {
    // The settings are loaded before the scene so that the manager finds them. The three values
    // show the three cases: 30 is taken as given, -5 becomes 0, and game_hour, left out here, ends
    // up as 24.
    PhoneSession::LoadSettings(session.backend.BaseUrl(),
                               {{"session", {{"interstitial_cd", 30}, {"video_cd", -5}}}});
    Load();
    rt::GameObject* manager = rt::Find(SDKMgr::kObjectName);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetComponent<SDKMgr>(), nullptr);
    EXPECT_TRUE(manager->KeptAcrossLoads());
    EXPECT_EQ(manager->GetComponent<SDKMgr>()->interstitial_cd, 30);
    EXPECT_EQ(manager->GetComponent<SDKMgr>()->video_cd, 0);
    EXPECT_EQ(manager->GetComponent<SDKMgr>()->game_hour, 24);

    rt::GameObject* bridge = rt::Find(SDKBridge::ObjectName);
    ASSERT_NE(bridge, nullptr);
    EXPECT_NE(bridge->GetComponent<SDKBridge>(), nullptr);
    ASSERT_NE(Progress(), nullptr);
    ASSERT_NE(Splash(), nullptr);
    auto* indicator = rt::FindObjectOfType<WaitIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->GameObject().KeptAcrossLoads());

    session.Frames(1);
    EXPECT_FLOAT_EQ(Progress()->target, 0.15f);
    EXPECT_FALSE(Splash()->PromptShown());
}

TEST_F(StartupSceneTest, AWholeStartUpPresentsTheConnectionScreen) {
    Load();
    ASSERT_TRUE(session.RunUntil([] { return OnMainMenu(); }, 5.0));
    bool reached = false;
    // The target reaches 0.65 just before the scene changes and its holder goes, so the value is
    // looked for in the trace afterwards. Lines without a target read as 0 and do not match.
    for (const auto& line : session.TraceLines()) {
        auto event = nlohmann::json::parse(line);
        reached = reached || (event["kind"] == "state" && event.value("target", 0.0f) == 0.65f);
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_NE(rt::Find("MainMenuRoot"), nullptr);
    ASSERT_TRUE(SDKMgr::Instacne);

    // The wait indicator was kept and serves the new screen.
    auto* indicator = rt::FindObjectOfType<WaitIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The same message a screen would send, delivered after the scene change: it shows that the
    // kept indicator is still registered and not merely still present.
    Param show(1);
    Dispatcher::Instance().Notify(EventName::UI_ShowOrHideWait, &show);
    EXPECT_TRUE(indicator->Visible());
}

TEST_F(StartupSceneTest, FailingVerificationStopsAtTheRetryPromptAndRetryCompletes) {
    Switch("backend", "refuses");
    Load();
    ASSERT_TRUE(session.RunUntil([] { return Splash()->PromptShown(); }, 10.0));
    // The condition is never true, so this simply lets a second pass, to show that start-up stays
    // at the prompt instead of moving on by itself.
    session.RunUntil([] { return false; }, 1.0);
    EXPECT_FLOAT_EQ(Progress()->target, 0.45f);
    EXPECT_FALSE(OnMainMenu());

    // The backend has to verify before the press, or the retry would be refused again.
    Switch("backend", "verifies");
    rt::GameObject* retry = rt::Find("Splash/RetryPrompt/Card/RetryButton");
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(retry->GetComponent<rt::Button>()->Press());
    // The prompt goes with the press itself, before the new attempt has had a frame to answer.
    EXPECT_FALSE(Splash()->PromptShown());
    ASSERT_TRUE(session.RunUntil([] { return OnMainMenu(); }, 5.0));
}

TEST_F(StartupSceneTest, TheBarFollowsTheTarget) {
    // A stalled backend holds the target at 0.45, which gives the bar time to catch up with it.
    Switch("backend", "stalls");
    Load();
    ASSERT_TRUE(session.RunUntil([] { return Progress()->target == 0.45f; }, 3.0));
    session.Advance(1.0);
    // The bar shows the target as a share of kDoneTarget, so it is full when the two are equal.
    // With a done target of 0.65, 0.45 / 0.65 is 0.692, written as 69%.
    const float expected = 0.45f / SplashView::kDoneTarget;
    EXPECT_FLOAT_EQ(Splash()->Shown(), expected);
    auto* fill = rt::Find("Splash/ProgressTrack/ProgressFill")->GetComponent<rt::RectTransform>();
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, expected);
    EXPECT_EQ(rt::Find("Splash/Percent")->GetComponent<rt::Text>()->GetText(), "69%");
    Switch("backend", "verifies");
}

TEST_F(StartupSceneTest, LoadingItAgainKeepsOneManagerAndOneIndicator) {
    Load();
    session.Frames(2);
    Load();
    session.Frames(2);
    size_t managers = 0, indicators = 0;
    for (const auto& object : session.test.World().Objects()) {
        // Components are counted, not objects, so a second one added to the kept object would be
        // noticed as well.
        managers += object->GetComponents<SDKMgr>().size();
        indicators += object->GetComponents<WaitIndicator>().size();
    }
    EXPECT_EQ(managers, 1u);
    EXPECT_EQ(indicators, 1u);
}

TEST_F(DesktopStartupSceneTest, PresentsTheConnectionScreenAfterTheFirstFrame) {
    Load();
    // On the desktop one frame is enough to get through start-up, and the host is never asked to
    // checkLog.
    session.Frames(1);
    EXPECT_TRUE(OnMainMenu());
    EXPECT_TRUE(session.HostCalls("com.brenk.vantuext.RURezu", "checkLog").empty());
}

}  // namespace
}  // namespace velmora
