/*
 * Exercises message dispatch by name: a callback is registered for a receiver object under a name,
 * and Notify hands one argument pointer to the callbacks of that name in turn. The tests pin the
 * rules around that path: a receiver may register once per name, the set of callbacks is fixed
 * when Notify starts, and an exception ends the call. Most results are read from a shared log,
 * heard, which the callbacks made by Record append to.
 */
#include "framework/Dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Param.h"
#include "runtime/core/Errors.h"
#include "runtime/core/World.h"

namespace velmora {
namespace {

class DispatcherTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below it create objects and need the world in
    // place.
    rt::World world;
    Dispatcher& dispatcher = Dispatcher::getInstance();
    rt::GameObject& a = rt::GameObject::Create("A");
    rt::GameObject& b = rt::GameObject::Create("B");
    rt::GameObject& c = rt::GameObject::Create("C");
    std::vector<std::string> heard;

    // Makes a callback that logs its owner and the number it was sent: Record("A") adds "A3" for a
    // Param holding 3. A null argument, or one that is not a Param, is logged as "A-".
    Dispatcher::Callback Record(std::string who) {
        return [this, who](DispatchArgs* param) {
            auto* p = dynamic_cast<Param*>(param);
            heard.push_back(who + (p ? std::to_string(p->intValue) : std::string("-")));
        };
    }
};

TEST_F(DispatcherTest, IsTheSingletonInstance) {
    // Both ways to reach the dispatcher must give one object, or registrations made through one
    // would be missed through the other.
    EXPECT_EQ(&dispatcher, &Singleton<Dispatcher>::Instance());
}

TEST_F(DispatcherTest, UnknownNameIsDroppedSilently) {
    EXPECT_NO_THROW(dispatcher.Notify("UI_NotNet", nullptr));
    EXPECT_NO_THROW(dispatcher.RemoveObserver(a, "UI_NotNet"));
}

TEST_F(DispatcherTest, CallsReceiversInRegistrationOrderWithTheSameArgument) {
    std::vector<DispatchArgs*> seen;
    dispatcher.AddObserver(b, "UI_ShowOrHideWait", [&](DispatchArgs* p) { seen.push_back(p); });
    dispatcher.AddObserver(a, "UI_ShowOrHideWait", [&](DispatchArgs* p) { seen.push_back(p); });
    // Listens to another name; the empty log at the end shows that names are kept apart.
    dispatcher.AddObserver(c, "UI_NetError", Record("C"));
    Param param(1);
    dispatcher.Notify("UI_ShowOrHideWait", &param);
    EXPECT_EQ(seen, (std::vector<DispatchArgs*>{&param, &param}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(DispatcherTest, NullArgumentReachesCallbacksAsNull) {
    dispatcher.AddObserver(a, "UI_NetError", Record("A"));
    dispatcher.Notify("UI_NetError", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"A-"}));
}

TEST_F(DispatcherTest, SecondRegistrationOfAReceiverIsRefusedAndTheFirstStays) {
    dispatcher.AddObserver(a, "UI_NetError", Record("first"));
    EXPECT_THROW(dispatcher.AddObserver(a, "UI_NetError", Record("second")), rt::DuplicateKeyError);
    Param param(3);
    dispatcher.Notify("UI_NetError", &param);
    EXPECT_EQ(heard, (std::vector<std::string>{"first3"}));
}

TEST_F(DispatcherTest, RemovedReceiverMayRegisterAgain) {
    dispatcher.AddObserver(a, "UI_NetError", Record("old"));
    dispatcher.RemoveObserver(a, "UI_NetError");
    // b never registered here, so this removal has nothing to do and must not disturb anything.
    dispatcher.RemoveObserver(b, "UI_NetError");
    dispatcher.Notify("UI_NetError", nullptr);
    dispatcher.AddObserver(a, "UI_NetError", Record("new"));
    dispatcher.Notify("UI_NetError", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"new-"}));
}

TEST_F(DispatcherTest, RunningNotifyKeepsItsSnapshot) {
    // While it is being notified, A removes B and adds C. Neither change touches the running call:
    // B is still heard and C is not.
    dispatcher.AddObserver(a, "UI_NotNet", [&](DispatchArgs*) {
        heard.push_back("A");
        dispatcher.RemoveObserver(b, "UI_NotNet");
        dispatcher.AddObserver(c, "UI_NotNet", Record("C"));
    });
    dispatcher.AddObserver(b, "UI_NotNet", Record("B"));
    dispatcher.Notify("UI_NotNet", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B-"}));
    heard.clear();
    // A's callback adds C again on the next Notify. With C still registered, that call would throw
    // DuplicateKeyError.
    dispatcher.RemoveObserver(c, "UI_NotNet");
    dispatcher.Notify("UI_NotNet", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
}

TEST_F(DispatcherTest, EmptyCallbackIsSkipped) {
    // The registration exists but has nothing to call; Notify has to step over it and still reach
    // B.
    dispatcher.AddObserver(a, "UI_NotNet", Dispatcher::Callback());
    dispatcher.AddObserver(b, "UI_NotNet", Record("B"));
    dispatcher.Notify("UI_NotNet", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"B-"}));
}

TEST_F(DispatcherTest, ThrowingCallbackStopsTheRestAndKeepsRegistrations) {
    dispatcher.AddObserver(a, "UI_NotNet", [](DispatchArgs*) { throw std::runtime_error("boom"); });
    dispatcher.AddObserver(b, "UI_NotNet", Record("B"));
    EXPECT_THROW(dispatcher.Notify("UI_NotNet", nullptr), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    // The duplicate error is the proof that b is still registered. Another Notify could not show
    // it, because a would throw first again.
    EXPECT_THROW(dispatcher.AddObserver(b, "UI_NotNet", Record("B")), rt::DuplicateKeyError);
}

TEST_F(DispatcherTest, RemoveAllObserverSilencesEveryName) {
    dispatcher.AddObserver(a, "UI_NotNet", Record("A"));
    dispatcher.AddObserver(a, "UI_NetError", Record("A"));
    dispatcher.RemoveAllObserver();
    dispatcher.Notify("UI_NotNet", nullptr);
    dispatcher.Notify("UI_NetError", nullptr);
    EXPECT_TRUE(heard.empty());
    // The receiver's key is free again after the clear, so this raises no duplicate error.
    dispatcher.AddObserver(a, "UI_NotNet", Record("A"));
    dispatcher.Notify("UI_NotNet", nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"A-"}));
}

TEST_F(DispatcherTest, DestroyedReceiverStaysADistinctKey) {
    Param param(5);
    {
        rt::GameObject& gone = rt::GameObject::Create("Gone");
        dispatcher.AddObserver(gone, "UI_NetError", Record("gone"));
        rt::Destroy(gone);
        // Lets the destruction finish, so that the object is gone before Next is created.
        world.RunFrames(1);
    }
    // A new object may sit at the freed address; it must not collide.
    rt::GameObject& next = rt::GameObject::Create("Next");
    EXPECT_NO_THROW(dispatcher.AddObserver(next, "UI_NetError", Record("next")));
    dispatcher.Notify("UI_NetError", &param);
    // Destroying a receiver does not unregister it: its callback still runs, ahead of the newer
    // one, until it is removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"gone5", "next5"}));
}

}  // namespace
}  // namespace velmora
