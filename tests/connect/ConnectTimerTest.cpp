#include "connect/ConnectTimer.h"

#include <gtest/gtest.h>

#include "ConnectFixture.h"
#include "runtime/core/World.h"

namespace velmora {
namespace {

TEST(ConnectTimerFormat, HoursMinutesSecondsInTwoDigitsAtLeast) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},    {61, "00:01:01"},     {3599, "00:59:59"},
                 {3661, "01:01:01"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ConnectTimer::Format(c.seconds), c.text) << c.seconds;
}

class ConnectTimerTest : public ConnectTest {
protected:
    ConnectTimerTest() {
        auto& root = ctrl->GameObject();
        timer = &root.AddComponent<ConnectTimer>();
        timer->connectCtrl = ctrl;
        timer->timerTxt = rt::GameObject::Create("Timer", &root).AddComponent<rt::Text>();
    }
    const std::string& Text() const { return timer->timerTxt->GetText(); }
    bool Shown() const { return timer->timerTxt->GameObject().ActiveSelf(); }

    ConnectTimer* timer = nullptr;
};

TEST_F(ConnectTimerTest, CountsFromTheMomentOfCollectedAndHidesInTheOtherStates) {
    Open();
    EXPECT_FALSE(Shown());
    ctrl->SetState(ConnectState::Collecting);
    session.Advance(3.0);
    EXPECT_FALSE(Shown());
    ctrl->SetState(ConnectState::Collected);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "00:00:00");
    session.Advance(0.5);
    EXPECT_EQ(Text(), "00:00:00");
    session.Advance(0.5);
    EXPECT_EQ(Text(), "00:00:01");
    session.Advance(60.0);
    EXPECT_EQ(Text(), "00:01:01");

    ctrl->SetState(ConnectState::Uncollected);
    EXPECT_FALSE(Shown());
    session.Advance(10.0);
    ctrl->SetState(ConnectState::Collected);
    EXPECT_EQ(Text(), "00:00:00") << "a new connection counts from zero";
}

TEST_F(ConnectTimerTest, AStartWhileCollectedShowsTheTimerAtOnce) {
    ctrl->SetState(ConnectState::Collected);
    Open();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "00:00:00");
}

TEST_F(ConnectTimerTest, ThePictureIsAskedForOnlyWhenTheSecondsChange) {
    Open();
    ctrl->SetState(ConnectState::Collected);
    session.Frames(1);
    rt::World& world = rt::World::Current();
    int redraws = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.ConsumeRedraw();
        session.Frames(1);
        redraws += world.ConsumeRedraw() ? 1 : 0;
    }
    EXPECT_EQ(Text(), "00:00:03");
    EXPECT_EQ(redraws, 3);
}

}  // namespace
}  // namespace velmora
