/*
 * Runs the bridge against an activity that fails in several ways, once as a Java class from a test
 * jar and once as an object built here from lambdas. Answers from the host travel as messages to
 * the object named sdkBridge and wait in a queue until a frame runs, when a component on that
 * object receives them. Tests that expect such an answer therefore advance a frame before they
 * look. In process, the late answer is held on its own thread until AnswerLate lets it go.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "bridge/AndroidSDKBridge.h"
#include "bridge/SDKBridge.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/platform/Settings.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/InProcessObject.h"
#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Player.h"
#include "sim/Phone.h"
#include "support/LogCapture.h"
#include "support/PhoneMachines.h"
#include "support/TestWorld.h"

namespace {

using rt::java::Args;
using rt::java::Value;
using velmora::AndroidSDKBridge;

// The app's bridge against an activity that throws, answers null, calls
// back twice and calls back after the app quit: on either machine the app
// logs, falls back to the default answer, and never crashes.
struct MisbehavingHost : testing::TestWithParam<sim::PhoneJava::Kind> {
    testing_support::TestWorld world;
    std::shared_ptr<sim::Phone> phone;
    // The in-process activity's late answer waits for this.
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by mutex. The waiting thread tests it, so a release set before the wait begins is
    // not missed.
    bool release = false;
    std::thread late;
    rt::java::Class badClass;

    MisbehavingHost() {
        sim::PhoneJava java = testing_support::PhoneOn(GetParam());
        // The Java BadActivity is loaded from the test jar, so the jar has to be on the class path
        // before the phone is installed.
        if (GetParam() == sim::PhoneJava::Kind::Jvm)
            java.classPath += std::string(":") + VELMORA_TEST_JAR;
        phone = sim::Phone::Install(java);
        rt::Settings::Instance().LoadFile(VELMORA_CONFIG_DIR "/settings.json");
        if (GetParam() == sim::PhoneJava::Kind::Jvm) {
            badClass = rt::java::Class("com.velmora.probe.BadActivity");
            badClass.CallStatic("install");
        } else {
            InstallInProcessBadActivity();
        }
        // Comes last, because the bad activity must be in place before the bridge takes the
        // current one.
        AndroidSDKBridge::InitBridge({});
    }
    ~MisbehavingHost() override {
        // Destroying a joinable std::thread ends the process. The thread finishes only after
        // release is set, so an in-process test that opens the exit dialog must also call
        // AnswerLate.
        if (late.joinable())
            late.join();
    }

    void InstallInProcessBadActivity() {
        auto bad = std::make_shared<rt::java::InProcessObject>("com.velmora.probe.BadActivity");
        bad->DefineMethod("getNotchHeight", {{}, [](const Args&) -> Value {
                                                 throw rt::java::JavaException(
                                                     "java.lang.IllegalStateException",
                                                     "the notch sensor broke");
                                             }});
        bad->DefineMethod("getSdkEnvironment", {{}, [](const Args&) { return Value(); }});
        bad->DefineMethod("logout", {{}, [](const Args&) {
                                         rt::SendMessage("sdkBridge", "LogoutCallBack", "0");
                                         rt::SendMessage("sdkBridge", "LogoutCallBack", "0");
                                         return Value();
                                     }});
        bad->DefineMethod("showExitDialog",
                          {{}, [this](const Args&) {
                               late = std::thread([this] {
                                   std::unique_lock lock(mutex);
                                   released.wait(lock, [this] { return release; });
                                   rt::SendMessage("sdkBridge", "OnExitCallBack", "0");
                               });
                               return Value();
                           }});
        auto machine = std::dynamic_pointer_cast<rt::java::InProcessVirtualMachine>(
            rt::java::VirtualMachine::Current());
        // ASSERT_TRUE needs a function returning void, so this step could not stand in the
        // constructor itself.
        ASSERT_TRUE(machine);
        // The field's getter captures the shared pointer, which keeps the activity alive as long
        // as the class stays registered.
        machine->RegisterClass(
            {rt::java::Player::ClassName, {}, {{rt::java::Player::CurrentActivityField, [bad] {
                                                    return Value(rt::java::ObjectRef(bad));
                                                }}}});
    }

    void AnswerLate() {
        if (GetParam() == sim::PhoneJava::Kind::Jvm) {
            badClass.CallStatic("answerLate");
            return;
        }
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        // Joining makes sure the message has been sent before the test runs its next frame.
        late.join();
    }
};

TEST_P(MisbehavingHost, AThrowingOrNullAnsweringHostGivesTheDefaultAndALogLine) {
    testing_support::LogCapture log;
    EXPECT_EQ(AndroidSDKBridge::GetNotchHeight(), 0);
    EXPECT_TRUE(
        log.Contains("host call 'getNotchHeight' not made: "
                     "java.lang.IllegalStateException: the notch sensor broke"));
    EXPECT_EQ(AndroidSDKBridge::GetSdkEnvironment(), "");
    // A failed host call is logged below error level, since the bridge has a default to go on
    // with.
    EXPECT_TRUE(log.Errors().empty());
}

// Takes the logout answer the way a scene that uses it would.
struct LogoutRelay : rt::Component {
    void Awake() override {
        RegisterMessage("LogoutCallBack", [](const std::string& status) {
            AndroidSDKBridge::LogoutCallBack(status);
        });
    }
};

TEST_P(MisbehavingHost, AnAnswerGivenTwiceReachesTheAppTwiceInOrder) {
    // Messages find their receiver by name, so the object must be called sdkBridge.
    rt::GameObject::Create("sdkBridge").AddComponent<LogoutRelay>();
    std::vector<bool> answers;
    AndroidSDKBridge::Logout(
        velmora::SDKBridge::SDKResultDelegate([&](bool result) { answers.push_back(result); }));
    world.Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_P(MisbehavingHost, AnAnswerAfterTheAppQuitIsDroppedWithALogLine) {
    // The component renames this object to sdkBridge, the name used to find it below.
    rt::GameObject::Create("Bridge").AddComponent<velmora::SDKBridge>();
    int exits = 0;
    AndroidSDKBridge::ShowExitDialog(velmora::SDKBridge::SDKResultDelegate([&](bool) { ++exits; }));
    world.Frames(1);
    // The app quits: its objects and the phone go, the host still answers.
    rt::Destroy(*rt::Find("sdkBridge"));
    world.Frames(1);
    phone.reset();
    // Capturing starts only now, after the app's objects are gone, so lines from the earlier steps
    // are left out.
    testing_support::LogCapture log;
    AnswerLate();
    world.Frames(1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(log.Contains("no active object named 'sdkBridge' for 'OnExitCallBack'"));
}

VELMORA_ON_BOTH_MACHINES(MisbehavingHost);

}  // namespace
