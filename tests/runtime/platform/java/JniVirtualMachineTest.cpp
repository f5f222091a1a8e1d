/*
 * Runs the bridge against a real embedded Java VM that checks its JNI use. The fixture starts or
 * rejoins the VM, installs the machine and opens the probe class, through which the tests call
 * overloads, throw across the boundary, pass text, and cross threads. Calls go from C++ into Java
 * through Class and Object, and from Java back into C++ through functions set with DefineNative,
 * through Runnables, or through messages to a game object. The process has one VM, so static Java
 * state and the start options carry over from test to test.
 */
#include "runtime/platform/java/JniVirtualMachine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Object.h"
#include "runtime/platform/java/Runnable.h"
#include "support/TestWorld.h"

namespace {

using rt::java::Args;
using rt::java::Class;
using rt::java::JavaException;
using rt::java::JniVirtualMachine;
using rt::java::Object;
using rt::java::Value;

constexpr const char* kProbe = "com.velmora.probe.Probe";

// The embedded VM with the runtime's classes and the test classes, checking
// every JNI call; installed as the current machine.
struct JniMachine : testing::Test {
    // Each fixture passes the same options, because a start with others is refused while the VM
    // runs. The member stands before probe, so the handle is destroyed before this reference to
    // the machine.
    std::shared_ptr<JniVirtualMachine> machine =
        JniVirtualMachine::Start({VELMORA_JAR ":" VELMORA_TEST_JAR, true});
    Class probe;

    // Install has to come first: Class(kProbe) looks the name up in the machine installed at that
    // moment. That is why probe starts out null and is assigned here.
    JniMachine() {
        rt::java::VirtualMachine::Install(machine);
        probe = Class(kProbe);
    }
    // Drops the installed reference, so the machine does not stay current after its test.
    ~JniMachine() override { rt::java::VirtualMachine::Install(nullptr); }

    // The class name has to match exactly, the message only in part. An empty message is found in
    // any text, so passing "" checks the class alone.
    static void ExpectJavaError(const std::function<void()>& call, const std::string& javaClass,
                                const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.JavaClass(), javaClass);
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
};

// Collects the messages one object gets, with the thread they came on.
struct Inbox : rt::Component {
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;
    void Listen(const std::string& method) {
        RegisterMessage(method, [this](const std::string& text) {
            texts.push_back(text);
            threads.push_back(std::this_thread::get_id());
        });
    }
};

TEST_F(JniMachine, OverloadsResolveToTheMostSpecificFittingMethod) {
    Object made = probe.CallStatic<Object>("make", "t");
    Object nested = probe.CallStatic<Object>("makeNested");
    struct Case {
        const char* what;
        Args args;
        const char* picked;
    };
    // Several overloads can fit one argument: a String is also a CharSequence and an Object, and
    // the narrowest type has to win. The nested object is no Probe, so only the Object overload is
    // left for it.
    const Case cases[] = {
        {"int", {int32_t{1}}, "int"},
        {"long", {int64_t{1}}, "long"},
        {"boolean", {true}, "boolean"},
        {"String over CharSequence and Object", {std::string("x")}, "String"},
        {"Runnable over Object", {rt::java::Runnable([] {})}, "Runnable"},
        {"own class over Object", {made.Handle()}, "Probe"},
        {"other object", {nested.Handle()}, "Object"},
        {"two parameters", {int32_t{1}, std::string("x")}, "int,String"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::java::ToString(probe.CallStaticValue("pick", c.args), "pick"), c.picked);
        // Again, from the cache.
        EXPECT_EQ(rt::java::ToString(probe.CallStaticValue("pick", c.args), "pick"), c.picked);
    }
    // An empty optional string is a null that still has the type String, so the lookup has a type
    // to match. The bare Value() in the next test has none.
    EXPECT_EQ(probe.CallStatic<std::string>("nullable", std::optional<std::string>()), "null");
}

TEST_F(JniMachine, MissingOrUnfittingClassesMethodsAndFieldsRaiseTheJavaError) {
    Object made = probe.CallStatic<Object>("make", "t");
    ExpectJavaError([] { Class("com.velmora.probe.Missing"); }, "java.lang.ClassNotFoundException",
                    "com.velmora.probe.Missing");
    ExpectJavaError([&] { probe.CallStatic("wave"); }, "java.lang.NoSuchMethodError",
                    "no static method 'wave'");
    // tag exists, but as an instance method, so a static lookup must not find it. The call after
    // this checks the reverse: the static make is not found through an object.
    ExpectJavaError([&] { probe.CallStatic("tag"); }, "java.lang.NoSuchMethodError",
                    "no static method 'tag'");
    ExpectJavaError([&] { made.Call("make", "x"); }, "java.lang.NoSuchMethodError",
                    "no method 'make'");
    ExpectJavaError([&] { probe.CallStatic("pick", 1.5f); }, "java.lang.NoSuchMethodError",
                    "no overload for (float)");
    ExpectJavaError([&] { probe.CallStatic("echo"); }, "java.lang.NoSuchMethodError",
                    "no overload for ()");
    // An untyped null fits more than one one-argument overload of pick and none is the most
    // specific, so the call is refused instead of picking one by chance.
    ExpectJavaError([&] { probe.CallStaticValue("pick", {Value()}); },
                    "java.lang.NoSuchMethodError", "ambiguous for (null)");
    ExpectJavaError([&] { probe.GetStatic<int32_t>("SIZE"); }, "java.lang.NoSuchFieldError",
                    "no static field 'SIZE'");
    ExpectJavaError([&] { probe.CallStatic<int32_t>("echo", "x"); }, "java.lang.ClassCastException",
                    "echo gave String, not int");
    ExpectJavaError([] { Class("com.velmora.probe.BadInit"); },
                    "java.lang.ExceptionInInitializerError", "");
}

TEST_F(JniMachine, AJavaExceptionAtEveryKindOfCallIsRaisedAndCleared) {
    Object made = probe.CallStatic<Object>("make", "here");
    struct Case {
        std::function<void()> call;
        const char* javaClass;
        const char* message;
    };
    // The failing methods differ in result type and in being static or not, because JNI has a
    // separate call function for each combination and a pending exception has to be picked up
    // after every one. The last three cases pass through C++ code called from Java.
    const Case cases[] = {
        {[&] { probe.CallStatic("failVoid"); }, "java.lang.IllegalStateException", "void failed"},
        {[&] { probe.CallStatic<int32_t>("failInt"); }, "java.lang.IllegalArgumentException",
         "int failed"},
        {[&] { probe.CallStatic<bool>("failBool"); }, "java.lang.UnsupportedOperationException",
         "bool failed"},
        {[&] { probe.CallStatic<std::string>("failText"); }, "java.lang.ArithmeticException",
         "text failed"},
        {[&] { probe.CallStatic<Object>("failObject"); }, "java.lang.NullPointerException", ""},
        {[&] { made.Call("failHere"); }, "java.lang.IllegalStateException", "here failed"},
        {[&] { made.Call<int32_t>("failHereInt"); }, "java.lang.IndexOutOfBoundsException",
         "index failed"},
        // Thrown in C++ under a Java frame, and back out again.
        {[&] {
             probe.CallStatic("runNow", rt::java::Runnable([] {
                                  throw rt::InvalidOperationError("the runnable broke");
                              }));
         },
         "com.velmora.rt.NativeException", "the runnable broke"},
        {[&] { probe.CallStatic<Object>("callNative", "thrower", "x"); },
         "java.lang.IllegalStateException", "native refused x"},
        {[&] { probe.CallStatic<Object>("callNative", "undefined", "x"); },
         "java.lang.UnsatisfiedLinkError", "no native function 'undefined'"},
    };
    // Defined after the table but before the loop; the lambdas in the table look the name up only
    // when they run.
    machine->DefineNative("thrower", [](const Args& args) -> Value {
        throw JavaException("java.lang.IllegalStateException",
                            "native refused " + std::get<std::string>(args.at(0)));
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.javaClass);
        ExpectJavaError(c.call, c.javaClass, c.message);
        // Nothing is left pending: the next call works.
        EXPECT_EQ(probe.CallStatic<std::string>("echo", "after"), "after");
    }
    // Making most JNI calls while an exception is pending is an error that the checking VM
    // reports, so a clean log backs up the echo calls above.
    EXPECT_EQ(JniVirtualMachine::Diagnostics().find("WARNING"), std::string::npos)
        << JniVirtualMachine::Diagnostics();
}

TEST_F(JniMachine, ResultsAndFieldsComeBackTyped) {
    Object made = probe.CallStatic<Object>("make", "x");
    EXPECT_EQ(made.ClassName(), kProbe);
    EXPECT_EQ(made.Call<std::string>("tag"), "x");
    EXPECT_EQ(made.Call<std::string>("echoHere", "y"), "x:y");
    // same tells objects apart by identity: made equals itself, but a second Probe made from the
    // same text "x" does not.
    EXPECT_TRUE(made.Call<bool>("same", made));
    EXPECT_FALSE(made.Call<bool>("same", probe.CallStatic<Object>("make", "x")));
    Object nested = probe.CallStatic<Object>("makeNested");
    EXPECT_EQ(nested.ClassName(), "com.velmora.probe.Probe$Nested");
    EXPECT_EQ(nested.Call<std::string>("hello"), "nested");
    EXPECT_TRUE(probe.CallStatic<Object>("nothing").IsNull());
    EXPECT_EQ(probe.CallStatic<std::string>("noText"), "");
    EXPECT_EQ(probe.GetStatic<std::string>("NAME"), "probe");
    EXPECT_TRUE(probe.GetStatic<Object>("nothingHere").IsNull());
    probe.CallStatic<int32_t>("bump");
    // The counter is static Java state and outlives the fixture. The exact values 1 and 2 hold
    // only while no other test in the process calls bump.
    EXPECT_EQ(probe.GetStatic<int32_t>("counter"), 1) << "read afresh";
    probe.CallStatic<int32_t>("bump");
    EXPECT_EQ(probe.GetStatic<int32_t>("counter"), 2);
}

TEST_F(JniMachine, TextsRoundTripByteExact) {
    struct Case {
        const char* what;
        std::string text;
        const char* units;  // as Java sees them
    };
    // Texts holding NUL are built with an explicit length, as a plain literal would end at the
    // NUL; the mixed one is 3 + 1 + 4 + 4 = 12 bytes. Java counts UTF-16 units, so U+1F600 becomes
    // two: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits 0x3D give d83d and whose lower ten
    // bits 0x200 give de00.
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII", "Connect", "43 6f 6e 6e 65 63 74"},
        {"accented", "caf\xC3\xA9", "63 61 66 e9"},
        {"CJK", "\xE8\xBF\x9E\xE6\x8E\xA5", "8fde 63a5"},
        {"emoji", "\xF0\x9F\x98\x80!", "d83d de00 21"},
        {"embedded NUL", std::string("a\0b", 3), "61 0 62"},
        {"NUL at the end", std::string("z\0", 2), "7a 0"},
        {"mixed", std::string("\xE4\xB8\xAD\0\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", 12),
         "4e2d 0 d83c ddef d83c ddf5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(probe.CallStatic<std::string>("echo", c.text), c.text);
        // An echo alone could hide two conversion errors that cancel out; the units show what Java
        // really received.
        EXPECT_EQ(probe.CallStatic<std::string>("units", c.text), c.units);
        Object made = probe.CallStatic<Object>("make", c.text);
        EXPECT_EQ(made.Call<std::string>("echoHere", c.text), c.text + ":" + c.text);
    }
}

TEST_F(JniMachine, MessagesAndRunnablesFromJavaThreadsReachTheMainThreadInOrder) {
    testing_support::TestWorld world;
    Inbox& inbox = rt::GameObject::Create("Probe").AddComponent<Inbox>();
    inbox.Listen("Got");
    probe.CallStatic("sendFromThread", "Probe", int32_t{50});
    // Messages wait for the main thread's frame. All 50 are expected after a single one, so
    // sendFromThread must have queued them before it returned.
    world.Frames(1);
    ASSERT_EQ(inbox.texts.size(), 50u);
    for (size_t i = 0; i < inbox.texts.size(); ++i) {
        EXPECT_EQ(inbox.texts[i], std::to_string(i));
        EXPECT_EQ(inbox.threads[i], std::this_thread::get_id());
    }

    std::vector<int> runs;
    std::thread::id ranOn;
    // The lambda writes to locals by reference and they are read right after the call, so
    // runOnThread may return only when all three runs are over. Unlike messages, a Runnable is run
    // on the Java thread itself. Each run appends the current size, giving 0, 1, 2.
    probe.CallStatic("runOnThread", rt::java::Runnable([&] {
                         runs.push_back(static_cast<int>(runs.size()));
                         ranOn = std::this_thread::get_id();
                         // A call back into Java from the Java thread.
                         probe.CallStatic<std::string>("echo", "nested");
                     }),
                     int32_t{3});
    EXPECT_EQ(runs, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(JniMachine, NativeFunctionsTakeAndGiveBoxedValues) {
    // Gives back a changed value of the same type, so a result that was merely passed through
    // would show. A null argument matches no branch and comes back as an empty Value.
    machine->DefineNative("double", [](const Args& args) -> Value {
        if (const auto* i = std::get_if<int32_t>(&args.at(0)))
            return *i * 2;
        if (const auto* l = std::get_if<int64_t>(&args.at(0)))
            return *l * 2;
        if (const auto* b = std::get_if<bool>(&args.at(0)))
            return !*b;
        if (const auto* s = std::get_if<std::string>(&args.at(0)))
            return *s + *s;
        return {};
    });
    auto call = [&](Value argument) {
        return probe.CallStaticValue("callNative", {std::string("double"), std::move(argument)});
    };
    // Through a method giving Object: the boxes come back as values.
    EXPECT_EQ(std::get<int32_t>(call(int32_t{21})), 42);
    // 2^40 does not fit in 32 bits, so a long narrowed to an int on either way would be noticed.
    EXPECT_EQ(std::get<int64_t>(call(int64_t{1} << 40)), int64_t{1} << 41);
    EXPECT_EQ(std::get<bool>(call(true)), false);
    EXPECT_EQ(std::get<std::string>(call(std::string("\xF0\x9F\x98\x80"))),
              "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(call(Value())));
}

// A native call holds every argument it reads; each must be let go as soon
// as it is converted, or a call with more arguments than the frame has room
// for makes the checking VM warn.
TEST_F(JniMachine, ANativeCallWithManyObjectsKeepsItsLocalReferencesInBounds) {
    size_t received = 0;
    machine->DefineNative("many", [&](const Args& args) -> Value {
        received = args.size();
        return std::string(std::get<std::string>(args.front()));
    });
    // JNI promises a native method room for 16 local references unless it asks for more; both
    // counts go past that.
    for (int count : {40, 200}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(probe.CallStatic<std::string>("callNativeWithMany", "many", count), "arg0");
        EXPECT_EQ(received, static_cast<size_t>(count));
    }
    EXPECT_EQ(JniVirtualMachine::Diagnostics().find("WARNING"), std::string::npos)
        << JniVirtualMachine::Diagnostics().substr(0, 2000);
}

TEST_F(JniMachine, AMillionCallsLeakNoReferences) {
    // Every call makes strings and an object; a leaked local or global
    // reference would keep them all alive.
    Object made = probe.CallStatic<Object>("make", "loop");
    // The baseline is taken after the VM, the probe class and made exist, so only what the loop
    // leaves behind counts.
    const int64_t before = JniVirtualMachine::HeapInUse();
    const std::string text(64, 'x');
    for (int i = 0; i < 1000000; ++i) {
        // The checking VM warns once a call holds more references than it asked room for.
        if (i % 10000 == 0) {
            // Looked at every 10,000 calls, so a failure points to a narrow range of calls instead
            // of the whole million.
            ASSERT_EQ(JniVirtualMachine::Diagnostics().find("WARNING"), std::string::npos)
                << "at call " << i << ": " << JniVirtualMachine::Diagnostics().substr(0, 2000);
        }
        // Four kinds of call take turns, 250,000 each: static text, instance text, a new object,
        // and a new Runnable. echoHere puts "loop:" before the text, hence 64 + 5 = 69 characters.
        if (i % 4 == 0)
            ASSERT_EQ(probe.CallStatic<std::string>("echo", text).size(), text.size());
        else if (i % 4 == 1)
            ASSERT_EQ(made.Call<std::string>("echoHere", text).size(), text.size() + 5);
        else if (i % 4 == 2)
            ASSERT_FALSE(probe.CallStatic<Object>("make", text).IsNull());
        else
            ASSERT_EQ(probe.CallStatic<std::string>("pick", rt::java::Runnable([] {})), "Runnable");
    }
    const int64_t after = JniVirtualMachine::HeapInUse();
    // 250,000 strings of 64 characters alone would hold over 20 MB.
    EXPECT_LT(after - before, 4 << 20) << "before " << before << ", after " << after;
    EXPECT_EQ(JniVirtualMachine::Diagnostics().find("WARNING"), std::string::npos)
        << JniVirtualMachine::Diagnostics();
    // The 250,000 runnables go once Java's cleaner has seen their objects go.
    for (int wait = 0; wait < 100 && JniVirtualMachine::RunnablesHeld() > 1000; ++wait) {
        // The number is not used; the call is repeated because runnables are let go only after
        // their Java objects have been collected.
        JniVirtualMachine::HeapInUse();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_LE(JniVirtualMachine::RunnablesHeld(), 1000u);
}

TEST_F(JniMachine, ShutdownWithCallsInFlightFailsCleanly) {
    std::atomic<int> nativeCalls{0};
    machine->DefineNative("count", [&](const Args&) -> Value {
        ++nativeCalls;
        return {};
    });
    probe.CallStatic("startCalling", "count");
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&, t, own = Class(kProbe)] {
            std::string text = "caller " + std::to_string(t);
            while (!stop) {
                try {
                    // Every thread sends its own text, so an answer meant for another thread also
                    // counts as a failure.
                    if (own.CallStatic<std::string>("echo", text) != text)
                        ++failures;
                } catch (const rt::Error&) {
                    ++failures;
                }
            }
        });
    // Waits until the Java thread has made 100 calls, so that the shutdown really falls among
    // running calls.
    while (nativeCalls < 100)
        std::this_thread::yield();
    // The app quits: the machine goes while Java and C++ threads still call.
    rt::java::VirtualMachine::Install(nullptr);
    // The installed pointer, the fixture's member and the probe handle each hold the machine. Once
    // all three are gone only the callers' handles keep it, and stop is set after that so calls
    // can still run in this state.
    machine.reset();
    probe = Class();
    stop = true;
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(failures, 0) << "handles keep their machine";

    // The Java thread's calls now find no function, and say so in Java.
    auto again = JniVirtualMachine::Start({VELMORA_JAR ":" VELMORA_TEST_JAR, true});
    // "count" is not defined on this machine. stopCalling returns as text the class name of the
    // error that the Java thread met.
    rt::java::VirtualMachine::Install(again);
    EXPECT_EQ(Class(kProbe).CallStatic<std::string>("stopCalling"),
              "java.lang.UnsatisfiedLinkError");
}

TEST_F(JniMachine, TheVmRunsOnceWithTheOptionsItStartedWith) {
    // Equal options rejoin the running VM, which each fixture in this suite relies on.
    EXPECT_NO_THROW(JniVirtualMachine::Start({VELMORA_JAR ":" VELMORA_TEST_JAR, true}));
    EXPECT_THROW(JniVirtualMachine::Start({VELMORA_JAR, false}), rt::InvalidOperationError);
    EXPECT_THROW(JniVirtualMachine::Start({VELMORA_JAR ":" VELMORA_TEST_JAR, true, 64}),
                 rt::InvalidOperationError)
        << "another heap is another VM";
}

TEST_F(JniMachine, TheHeapIsFixedAndAHeapItCannotTakeIsRefused) {
    // The running VM's limit, read back from Java.
    const int64_t limitMB = Class("java.lang.Runtime")
                                .CallStatic<rt::java::Object>("getRuntime")
                                .Call<int64_t>("maxMemory") /
                            (1024 * 1024);
    // Java may report somewhat less than the limit it was given, so the check takes a range: above
    // half the default and at most the default.
    EXPECT_LE(limitMB, JniVirtualMachine::kDefaultMaxHeapMB);
    EXPECT_GT(limitMB, JniVirtualMachine::kDefaultMaxHeapMB / 2);
    // Zero and the values just outside each bound. They give ArgumentError, not the
    // InvalidOperationError of a valid heap that differs from the running one, so the range is
    // what decides here.
    for (int heap : {0, JniVirtualMachine::kMinHeapMB - 1, JniVirtualMachine::kMaxHeapMB + 1})
        EXPECT_THROW(JniVirtualMachine::Start({VELMORA_JAR ":" VELMORA_TEST_JAR, true, heap}),
                     rt::ArgumentError)
            << heap;
}

}  // namespace
