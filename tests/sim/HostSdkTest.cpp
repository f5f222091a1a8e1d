/*
 * Calls the simulated host class by name through the Java layer and checks the messages that come
 * back to two game objects. A test makes a static call such as checkLog or login, runs a frame so
 * that the answer is delivered, then reads what the inboxes collected. Sign-in choices come in
 * through the device panel, either as a switch set before the call or as a trigger while the sheet
 * shows. The suite runs once per Java machine, so whatever is asserted must hold on both.
 */
#include "sim/HostSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Player.h"
#include "sim/CallLog.h"
#include "sim/GuestTokens.h"
#include "sim/Phone.h"
#include "support/PhoneMachines.h"
#include "support/TestWorld.h"

namespace {

// Collects the messages the host sends to one object.
struct Inbox : rt::Component {
    // Method name and message text, in order of arrival.
    std::vector<std::pair<std::string, std::string>> received;
    void Listen(const std::string& method) {
        // The method name is captured by value because the handler runs after Listen has returned.
        RegisterMessage(method, [this, method](const std::string& text) {
            received.emplace_back(method, text);
        });
    }
};

struct HostSdkTest : testing::TestWithParam<sim::PhoneJava::Kind> {
    // Declared first, so the world is built before the phone and the game objects and is destroyed
    // after the phone pointer.
    testing_support::TestWorld world;
    std::shared_ptr<sim::Phone> phone = sim::Phone::Install(testing_support::PhoneOn(GetParam()));
    Inbox& manager = rt::GameObject::Create("SDKMgr").AddComponent<Inbox>();
    Inbox& bridge = rt::GameObject::Create("sdkBridge").AddComponent<Inbox>();
    rt::java::Class host{sim::HostSdk::ClassName};

    HostSdkTest() {
        phone->AttachScreen();
        manager.Listen("CheckLoginCallback");
        manager.Listen("LoginCallback");
        // Differs from the manager's LoginCallback only in the capital B; the two names belong to
        // different inboxes and are not interchangeable.
        bridge.Listen("LoginCallBack");
    }
    // Runs one frame after the call, so an answer that needs no choice has arrived on return;
    // otherwise the sheet is left showing.
    void Login() {
        // The id has to be an int32_t: the same call with an int64_t finds no method.
        host.CallStatic("login", rt::java::Player::CurrentActivity(), int32_t{0x7f0d0001},
                        "Velmora");
        world.Frames(1);
    }
};

TEST_P(HostSdkTest, CheckLogAnswersTheManagerAndOpensAGuestSessionWithAVerifiableToken) {
    host.CallStatic("checkLog", rt::java::Player::CurrentActivity());
    world.Frames(1);
    ASSERT_EQ(manager.received.size(), 1u);
    EXPECT_EQ(manager.received[0],
              (std::pair<std::string, std::string>{"CheckLoginCallback", "0"}));
    // One checkLog call gives two answers: a plain "0" to the manager and a JSON session to the
    // bridge.
    ASSERT_EQ(bridge.received.size(), 1u);
    auto answer = nlohmann::json::parse(bridge.received[0].second);
    EXPECT_EQ(answer["statusCode"], "0");
    EXPECT_EQ(answer["userId"], phone->Host().GuestUserId());
    std::string token = answer["token"];
    EXPECT_TRUE(sim::GuestTokens::Verify(phone->Host().GuestUserId(), token));

    host.CallStatic("checkLog", rt::java::Player::CurrentActivity());
    world.Frames(1);
    // The count staying at 1 shows that the second checkLog opened no further session.
    EXPECT_EQ(bridge.received.size(), 1u) << "one guest session per run";
}

TEST_P(HostSdkTest, TheGuestTokenStaysOutOfTheTrace) {
    std::vector<std::string> trace;
    rt::Trace::SetSink([&](const nlohmann::ordered_json& event) { trace.push_back(event.dump()); });
    host.CallStatic("checkLog", rt::java::Player::CurrentActivity());
    world.Frames(1);
    // The sink refers to the local vector, so it is taken off before that vector goes out of
    // scope.
    rt::Trace::SetSink(nullptr);
    std::string token = nlohmann::json::parse(bridge.received.at(0).second)["token"];
    // Proves that the message itself was traced; without it, an empty trace would pass the token
    // check.
    bool sawMessage = false;
    for (const std::string& line : trace) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        sawMessage = sawMessage || line.find("LoginCallBack") != std::string::npos;
    }
    EXPECT_TRUE(sawMessage);
}

TEST_P(HostSdkTest, AlreadySignedInAnswersOne) {
    rt::DevicePanel::Instance().Set("signed-in", "yes");
    host.CallStatic("checkLog", rt::java::Player::CurrentActivity());
    world.Frames(1);
    EXPECT_EQ(manager.received.at(0).second, "1");
}

TEST_P(HostSdkTest, TheSheetWaitsForThePersonAndAnswersTheirChoice) {
    Login();
    EXPECT_TRUE(phone->Host().SheetShown());
    EXPECT_TRUE(manager.received.empty());
    rt::DevicePanel::Instance().Trigger("sign-in-continue");
    world.Frames(1);
    EXPECT_FALSE(phone->Host().SheetShown());
    EXPECT_EQ(manager.received,
              (std::vector<std::pair<std::string, std::string>>{{"LoginCallback", "1"}}));
    Login();
    rt::DevicePanel::Instance().Trigger("sign-in-cancel");
    // The second cancel comes before the next frame and must add no answer: one from continue and
    // one from cancel make the 2 expected below.
    rt::DevicePanel::Instance().Trigger("sign-in-cancel");
    world.Frames(1);
    EXPECT_EQ(manager.received.back(), (std::pair<std::string, std::string>{"LoginCallback", "0"}));
    EXPECT_EQ(manager.received.size(), 2u);
}

TEST_P(HostSdkTest, TheSignInSwitchCanAnswerWithoutTheSheet) {
    for (auto [choice, answer] : {std::pair{"continue", "1"}, std::pair{"cancel", "0"}}) {
        rt::DevicePanel::Instance().Set("sign-in", choice);
        // Both rounds share one inbox, so the first answer is cleared before the second is
        // compared.
        manager.received.clear();
        Login();
        EXPECT_FALSE(phone->Host().SheetShown());
        EXPECT_EQ(manager.received,
                  (std::vector<std::pair<std::string, std::string>>{{"LoginCallback", answer}}));
    }
}

TEST_P(HostSdkTest, CallsAreRecordedWithTheirArgumentsInOrder) {
    rt::DevicePanel::Instance().Set("sign-in", "continue");
    host.CallStatic("checkLog", rt::java::Player::CurrentActivity());
    Login();
    auto calls = sim::CallLog::Instance().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "checkLog");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"com.brenk.vantuext.VantuActivity"});
    EXPECT_EQ(calls[1].method, "login");
    // The activity is logged as its class name and the integer in decimal, 0x7f0d0001 as
    // 2131558401.
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"com.brenk.vantuext.VantuActivity",
                                                       std::to_string(0x7f0d0001), "Velmora"}));
}

TEST_P(HostSdkTest, CallsOfTheWrongShapeFailAsOnTheDevice) {
    // Returns the Java class of the exception, or "none" when the call goes through, so an
    // unexpected success fails the comparison.
    auto javaError = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const rt::java::JavaException& e) {
            return e.JavaClass();
        }
        return std::string("none");
    };
    EXPECT_EQ(javaError([&] { host.CallStatic("checkLog", rt::java::Object()); }),
              "java.lang.NullPointerException");
    // An int64_t is a Java long, and the signature is part of the lookup, so the right name alone
    // does not find the method.
    EXPECT_EQ(javaError([&] {
                  host.CallStatic("login", rt::java::Player::CurrentActivity(), int64_t{1}, "V");
              }),
              "java.lang.NoSuchMethodError");
    EXPECT_EQ(
        javaError([&] { host.CallStatic("checkLogin", rt::java::Player::CurrentActivity()); }),
        "java.lang.NoSuchMethodError");
    // A frame is run first so that an answer queued by a failed call would show up here.
    world.Frames(1);
    EXPECT_TRUE(manager.received.empty());
}

// Supplies the parameter that GetParam reads in the fixture, once for each machine.
VELMORA_ON_BOTH_MACHINES(HostSdkTest);

}  // namespace
