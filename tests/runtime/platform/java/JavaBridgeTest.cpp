/*
 * Checks the Java handle types against a machine that lives in plain C++, so no Java VM is needed.
 * The fixture builds a class out of lambdas, registers it and installs the machine; a Class made
 * by name then looks itself up in the installed machine, and the objects its calls return stay
 * tied to that same machine. Install therefore has to come before the first Class is made. The
 * tests cover typed results, the Java error raised for each kind of mismatch, null handles,
 * replacing the machine, and callbacks run on another thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "runtime/core/Errors.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/InProcessObject.h"
#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Object.h"
#include "runtime/platform/java/Player.h"
#include "runtime/platform/java/Runnable.h"

namespace {

using rt::java::Args;
using rt::java::JavaException;
using rt::java::JavaType;
using rt::java::Value;

// A machine with one class "test.Greeter": a static greet(String) giving a
// String, a static make() giving an object with length() and fail(), and a
// static int field read afresh on every access.
struct JavaBridge : testing::Test {
    std::shared_ptr<rt::java::InProcessVirtualMachine> machine =
        std::make_shared<rt::java::InProcessVirtualMachine>();
    // Raised by each read of COUNT. GoogleTest builds a new fixture for each test, so every test
    // starts from 0 and its first read gives 1.
    int counter = 0;

    void SetUp() override {
        // One shared object: the "make" lambda captures this pointer, so each call to make hands
        // out the same test.Word.
        auto made = std::make_shared<rt::java::InProcessObject>("test.Word");
        made->DefineMethod(
            "length", {{JavaType::String}, [](const Args& a) {
                           return Value(static_cast<int32_t>(std::get<std::string>(a[0]).size()));
                       }});
        made->DefineMethod("fail", {{}, [](const Args&) -> Value {
                                        throw JavaException("java.lang.IllegalStateException",
                                                            "broken");
                                    }});
        rt::java::InProcessVirtualMachine::ClassDefinition greeter{"test.Greeter", {}, {}};
        greeter.staticMethods["greet"] = {{JavaType::String}, [](const Args& a) {
                                              return Value("hi " + std::get<std::string>(a[0]));
                                          }};
        greeter.staticMethods["make"] = {
            {}, [made](const Args&) { return Value(rt::java::ObjectRef(made)); }};
        greeter.staticMethods["nothing"] = {{}, [](const Args&) { return Value(); }};
        // The increment comes before the value is taken, so successive reads give 1, 2 and so on;
        // a cached field would repeat 1.
        greeter.staticFields["COUNT"] = [this] { return Value(int32_t{++counter}); };
        machine->RegisterClass(std::move(greeter));
        rt::java::VirtualMachine::Install(machine);
    }
};

TEST_F(JavaBridge, StaticCallsAndObjectCallsReturnTheTypedResult) {
    rt::java::Class greeter("test.Greeter");
    EXPECT_EQ(greeter.CallStatic<std::string>("greet", "ann"), "hi ann");
    rt::java::Object word = greeter.CallStatic<rt::java::Object>("make");
    EXPECT_EQ(word.ClassName(), "test.Word");
    EXPECT_EQ(word.Call<int32_t>("length", std::string("four")), 4);
    // "nothing" returns an empty Value, which has to turn into a null Object and not into an
    // error.
    EXPECT_TRUE(greeter.CallStatic<rt::java::Object>("nothing").IsNull());
}

TEST_F(JavaBridge, StaticFieldIsReadAfreshOnEveryAccess) {
    rt::java::Class greeter("test.Greeter");
    EXPECT_EQ(greeter.GetStatic<int32_t>("COUNT"), 1);
    EXPECT_EQ(greeter.GetStatic<int32_t>("COUNT"), 2);
}

TEST_F(JavaBridge, MissingClassMethodOrFieldRaisesTheJavaErrorToTheCaller) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* javaClass;
    };
    // Made outside the table because most of the lambdas capture it by reference; it has to
    // outlive the loop that runs them.
    rt::java::Class greeter("test.Greeter");
    // Method lookup matches the argument list as well as the name: greet takes one String, so an
    // int, or no argument, counts as a missing method. A wrong result type is found only after the
    // method has run, and so gives ClassCastException instead.
    Case cases[] = {
        {"class", [] { rt::java::Class("test.Missing"); }, "java.lang.ClassNotFoundException"},
        {"static method", [&] { greeter.CallStatic("wave"); }, "java.lang.NoSuchMethodError"},
        {"static field", [&] { greeter.GetStatic<int32_t>("SIZE"); }, "java.lang.NoSuchFieldError"},
        {"instance method", [&] { greeter.CallStatic<rt::java::Object>("make").Call("jump"); },
         "java.lang.NoSuchMethodError"},
        {"argument types", [&] { greeter.CallStatic<std::string>("greet", 3); },
         "java.lang.NoSuchMethodError"},
        {"argument count", [&] { greeter.CallStatic<std::string>("greet"); },
         "java.lang.NoSuchMethodError"},
        {"result type", [&] { greeter.CallStatic<int32_t>("greet", "x"); },
         "java.lang.ClassCastException"},
        {"thrown by the method", [&] { greeter.CallStatic<rt::java::Object>("make").Call("fail"); },
         "java.lang.IllegalStateException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.JavaClass(), c.javaClass);
            EXPECT_NE(std::string(e.what()).find(c.javaClass), std::string::npos);
        }
    }
}

TEST_F(JavaBridge, CallsOnNullHandlesRaiseNullReference) {
    EXPECT_THROW(rt::java::Object().Call("show"), rt::NullReferenceError);
    EXPECT_THROW(rt::java::Class().CallStatic("greet", "x"), rt::NullReferenceError);
    EXPECT_THROW(rt::java::Class().GetStatic<int32_t>("COUNT"), rt::NullReferenceError);
}

TEST_F(JavaBridge, HandlesKeepTheMachineTheyCameFrom) {
    rt::java::Class greeter("test.Greeter");
    rt::java::Object word = greeter.CallStatic<rt::java::Object>("make");
    // The new machine is empty. The two handles made above still answer through the old one, while
    // a Class made by name after this line looks in the new one and finds nothing.
    rt::java::VirtualMachine::Install(std::make_shared<rt::java::InProcessVirtualMachine>());
    EXPECT_EQ(greeter.CallStatic<std::string>("greet", "bo"), "hi bo");
    EXPECT_EQ(word.Call<int32_t>("length", "ab"), 2);
    EXPECT_THROW(rt::java::Class("test.Greeter"), JavaException);
}

TEST_F(JavaBridge, PlayerActivityNeedsThePlayerClass) {
    // Player is not registered by the fixture, so this has to run before RegisterClass below.
    EXPECT_THROW(rt::java::Player::CurrentActivity(), JavaException);
    auto activity = std::make_shared<rt::java::InProcessObject>("test.Activity");
    machine->RegisterClass(
        {rt::java::Player::ClassName, {}, {{rt::java::Player::CurrentActivityField, [activity] {
                                                return Value(rt::java::ObjectRef(activity));
                                            }}}});
    // Compares pointers: the handle must hold the very object the field gave, not an equal one.
    EXPECT_EQ(rt::java::Player::CurrentActivity().Handle(), activity);
}

TEST_F(JavaBridge, RunnableRunsOnWhicheverThreadJavaRunsIt) {
    std::thread::id ranOn;
    rt::java::Runnable runnable([&] { ranOn = std::this_thread::get_id(); });
    rt::java::Runnable copy = runnable;
    std::thread other([copy] { copy.Run(); });
    // Taken before the join, since a joined thread reports the empty id. The join also makes the
    // write to ranOn visible before it is read here.
    std::thread::id otherId = other.get_id();
    other.join();
    EXPECT_EQ(ranOn, otherId);
}

}  // namespace
