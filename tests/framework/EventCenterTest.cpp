/*
 * Exercises a static event hub that keeps one multicast callback of a fixed signature for each
 * EventDefine code. AddListener creates or extends it, Broadcast calls it with exactly matching
 * types, and RemoveListener shrinks it; when the last listener goes, the code may take another
 * signature. Mismatches raise InvalidOperationError, and several tests compare its full text.
 * Tests leave listeners behind and reuse codes such as Hint with other signatures, so each one
 * needs to start with an empty hub.
 */
#include "framework/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/core/Errors.h"

namespace velmora {
namespace {

// Returns the text of the InvalidOperationError that the call throws, or "no error" when it
// returns normally. An unrelated exception is not caught and so fails the test.
template <class F>
std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const rt::InvalidOperationError& e) {
        return e.what();
    }
    return "no error";
}

// Every arity from zero to five, with distinct argument types.
template <class... Args>
struct Arity {
    // Only declared here. Each specialisation below supplies sample values for one argument list,
    // so a list added to Arities needs its own or the program will not link.
    static std::tuple<Args...> Values();
};
template <>
std::tuple<> Arity<>::Values() {
    return {};
}
template <>
std::tuple<int> Arity<int>::Values() {
    return {1};
}
template <>
std::tuple<int, std::string> Arity<int, std::string>::Values() {
    return {1, "two"};
}
template <>
std::tuple<int, std::string, float> Arity<int, std::string, float>::Values() {
    return {1, "two", 3.5f};
}
template <>
std::tuple<int, std::string, float, bool> Arity<int, std::string, float, bool>::Values() {
    return {1, "two", 3.5f, true};
}
template <>
std::tuple<int, std::string, float, bool, double>
Arity<int, std::string, float, bool, double>::Values() {
    return {1, "two", 3.5f, true, 5.25};
}

template <class A>
class EventCenterArity : public ::testing::Test {};

using Arities =
    ::testing::Types<Arity<>, Arity<int>, Arity<int, std::string>, Arity<int, std::string, float>,
                     Arity<int, std::string, float, bool>,
                     Arity<int, std::string, float, bool, double>>;
// Runs each TYPED_TEST of this suite once per entry in Arities: six runs, from no arguments to
// five.
TYPED_TEST_SUITE(EventCenterArity, Arities);

// The unnamed parameter exists only to let Args be deduced from TypeParam. Storing each call as a
// tuple allows one comparison to serve all argument counts.
template <class... Args>
void AddBroadcastRemove(Arity<Args...>) {
    const auto values = Arity<Args...>::Values();
    std::vector<std::tuple<Args...>> received;
    rt::Handler<Args...> listener([&](Args... args) { received.emplace_back(args...); });
    EventCenter::AddListener(EventDefine::AddScore, listener);
    // Unpacks the tuple into separate arguments. Args is spelled out so that the broadcast carries
    // the listener's exact signature.
    std::apply([](auto... v) { EventCenter::Broadcast<Args...>(EventDefine::AddScore, v...); },
               values);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], values);

    EventCenter::RemoveListener(EventDefine::AddScore, listener);
    // With its only listener gone, the same broadcast is neither delivered nor an error, so the
    // count stays at one.
    std::apply([](auto... v) { EventCenter::Broadcast<Args...>(EventDefine::AddScore, v...); },
               values);
    EXPECT_EQ(received.size(), 1u);
}

TYPED_TEST(EventCenterArity, DeliversTheArgumentsAndForgetsARemovedListener) {
    AddBroadcastRemove(TypeParam{});
}

TEST(EventCenter, BroadcastOfACodeWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(EventCenter::Broadcast(EventDefine::Hint));
    // Without listeners there is no signature to compare with, so the same code accepts no
    // argument and then an int.
    EXPECT_NO_THROW(EventCenter::Broadcast<int>(EventDefine::Hint, 3));
}

TEST(EventCenter, ListenersRunInOrderAndADoubleAddRunsTwice) {
    std::vector<std::string> calls;
    rt::Handler<int> first([&](int v) { calls.push_back("first" + std::to_string(v)); });
    rt::Handler<int> second([&](int v) { calls.push_back("second" + std::to_string(v)); });
    EventCenter::AddListener(EventDefine::AddDiamond, first);
    EventCenter::AddListener(EventDefine::AddDiamond, second);
    // Added twice on purpose, which makes the call order first, second, first.
    EventCenter::AddListener(EventDefine::AddDiamond, first);
    EventCenter::Broadcast(EventDefine::AddDiamond, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first1"}));

    calls.clear();
    // Takes out one entry, the last that matches: first, second, first becomes first, second.
    // Removing the earlier one would give second2, first2 below.
    EventCenter::RemoveListener(EventDefine::AddDiamond, first);
    EventCenter::Broadcast(EventDefine::AddDiamond, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "second2"}));
}

TEST(EventCenter, AddingAnotherSignatureFailsAndKeepsTheListeners) {
    int calls = 0;
    EventCenter::AddListener(EventDefine::AddScore, rt::Handler<>([&] { ++calls; }));
    EXPECT_EQ(MessageOf([] {
                  EventCenter::AddListener(EventDefine::AddScore, rt::Handler<int>([](int) {}));
              }),
              "尝试为事件AddScore添加不同类型的委托，当前事件所对应的委托是CallBack<void()>，"
              "要添加的委托类型为CallBack<void(int)>");
    // The refused add must leave the stored callback alone, so the listener without arguments
    // still answers.
    EventCenter::Broadcast(EventDefine::AddScore);
    EXPECT_EQ(calls, 1);
}

TEST(EventCenter, BroadcastWithOtherArgumentTypesFailsAndCallsNobody) {
    int calls = 0;
    EventCenter::AddListener(EventDefine::PlayerMove, rt::Handler<int>([&](int) { ++calls; }));
    const std::string expected = "广播事件错误：事件PlayerMove对应委托具有不同的类型";
    // A wrong type, too few arguments and too many all give the same message. The float is not
    // converted to the listener's int.
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast<float>(EventDefine::PlayerMove, 1.0f); }),
              expected);
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(EventDefine::PlayerMove); }), expected);
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast<int, int>(EventDefine::PlayerMove, 1, 2); }),
              expected);
    EXPECT_EQ(calls, 0);
}

// Derived* converts to Base* implicitly in C++, so a refusal between them shows that the signature
// is compared before any conversion could apply.
struct Base {};
struct Derived : Base {};

TEST(EventCenter, SignaturesMatchExactlyWithoutConversion) {
    EventCenter::AddListener(EventDefine::ChangeSkin, rt::Handler<Base*>([](Base*) {}));
    Derived derived;
    EXPECT_NE(
        MessageOf([&] { EventCenter::Broadcast<Derived*>(EventDefine::ChangeSkin, &derived); }),
        "no error");
    EventCenter::AddListener(EventDefine::Hint,
                             rt::Handler<const std::string&>([](const std::string&) {}));
    EXPECT_NE(MessageOf([] { EventCenter::Broadcast<std::string>(EventDefine::Hint, "x"); }),
              "no error");
    // The reference and const belong to the signature: std::string was refused above for the same
    // text. The broadcaster has to name the listener's parameter type exactly.
    EXPECT_NO_THROW(EventCenter::Broadcast<const std::string&>(EventDefine::Hint, "x"));
}

TEST(EventCenter, SignatureNamesNeverPrintAlike) {
    // These are near misses that an error message must tell apart. C++ treats void(int) and
    // void(const int) as one function type, so different names for them must come from the
    // template arguments themselves.
    const std::vector<std::string> names = {
        EventCenter::SignatureName<>(),
        EventCenter::SignatureName<int>(),
        EventCenter::SignatureName<unsigned>(),
        EventCenter::SignatureName<int, int>(),
        EventCenter::SignatureName<std::string>(),
        EventCenter::SignatureName<const std::string&>(),
        EventCenter::SignatureName<std::string&>(),
        EventCenter::SignatureName<const int>(),
        EventCenter::SignatureName<Base*>(),
        EventCenter::SignatureName<Derived*>(),
        EventCenter::SignatureName<const Base*>(),
    };
    // Compares each pair once; eleven names give 55 comparisons.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_NE(names[i], names[j]);
    // Pins the layout that the error messages use, with the string type in its short form and not
    // the library's full template name.
    EXPECT_EQ((EventCenter::SignatureName<int, std::string>()), "CallBack<void(int, std::string)>");
}

TEST(EventCenter, RemovingTheLastListenerFreesTheCodeForAnotherSignature) {
    rt::Handler<int> listener([](int) {});
    EventCenter::AddListener(EventDefine::UpdateScoreText, listener);
    EventCenter::RemoveListener(EventDefine::UpdateScoreText, listener);
    // The code last had an int listener, yet a string is accepted: the signature went away
    // together with the listener.
    EXPECT_NO_THROW(EventCenter::Broadcast<std::string>(EventDefine::UpdateScoreText, "gone"));
    std::string heard;
    EventCenter::AddListener(EventDefine::UpdateScoreText,
                             rt::Handler<std::string>([&](std::string s) { heard = s; }));
    EventCenter::Broadcast<std::string>(EventDefine::UpdateScoreText, "now");
    EXPECT_EQ(heard, "now");
}

TEST(EventCenter, RemoveErrorsNameTheCaseAndChangeNothing) {
    // The removal errors are checked in three states: no entry for the code, an entry without a
    // callback, and a callback of another signature.
    EXPECT_EQ(MessageOf([] {
                  EventCenter::RemoveListener(EventDefine::ShowRankPanel, rt::Handler<>([] {}));
              }),
              "移除监听错误：没有事件码ShowRankPanel");

    // A null callback added to a fresh code leaves an entry without a callback.
    EventCenter::AddListener(EventDefine::ShowResetPanel, rt::Handler<>());
    EXPECT_EQ(MessageOf([] {
                  EventCenter::RemoveListener(EventDefine::ShowResetPanel, rt::Handler<>([] {}));
              }),
              "移除监听错误：事件ShowResetPanel没有对应的委托");
    // Broadcast has no message of its own for an entry without a callback; it reports a type
    // mismatch even though the signature is the one that was added.
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(EventDefine::ShowResetPanel); }),
              "广播事件错误：事件ShowResetPanel对应委托具有不同的类型");

    int calls = 0;
    EventCenter::AddListener(EventDefine::IsMusicOn, rt::Handler<bool>([&](bool) { ++calls; }));
    EXPECT_EQ(
        MessageOf([] {
            EventCenter::RemoveListener(EventDefine::IsMusicOn, rt::Handler<int>([](int) {}));
        }),
        "移除监听错误：尝试为事件IsMusicOn移除不同类型的委托，当前委托类型为CallBack<void(bool)>，"
        "要移除的委托类型为CallBack<void(int)>");
    // The refused removal must leave the bool listener in place and callable.
    EventCenter::Broadcast(EventDefine::IsMusicOn, true);
    EXPECT_EQ(calls, 1);
}

TEST(EventCenter, RemovingAListenerNeverAddedChangesNothing) {
    int calls = 0;
    EventCenter::AddListener(EventDefine::Hint, rt::Handler<int>([&](int) { ++calls; }));
    // The signature matches but the callback is a different one. That passes quietly, unlike a
    // wrong signature or a code without an entry.
    EXPECT_NO_THROW(EventCenter::RemoveListener(EventDefine::Hint, rt::Handler<int>([](int) {})));
    EventCenter::Broadcast(EventDefine::Hint, 0);
    EXPECT_EQ(calls, 1);
}

TEST(EventCenter, MulticastValueIsRemovedAsAWhole) {
    std::vector<int> calls;
    rt::Handler<> one([&] { calls.push_back(1); });
    rt::Handler<> two([&] { calls.push_back(2); });
    // Combines two handlers into one value that calls one, then two.
    CallBack<> pair;
    pair += one;
    pair += two;
    EventCenter::AddListener(EventDefine::ShowShopPanel, pair);
    EventCenter::AddListener(EventDefine::ShowShopPanel, one);
    EventCenter::AddListener(EventDefine::ShowShopPanel, pair);
    // The calls stand at 1, 2, 1, 1, 2 before this. The last run equal to pair is removed, which
    // leaves 1, 2, 1; removing the first run would leave 1, 1, 2.
    EventCenter::RemoveListener(EventDefine::ShowShopPanel, pair);
    EventCenter::Broadcast(EventDefine::ShowShopPanel);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST(EventCenter, ChangesDuringABroadcastCountFromTheNext) {
    std::vector<std::string> calls;
    rt::Handler<> late([&] { calls.push_back("late"); });
    rt::Handler<> second([&] { calls.push_back("second"); });
    rt::Handler<> first([&] {
        calls.push_back("first");
        // Both changes are made while the broadcast is running, and it keeps to the listeners it
        // began with: second still runs, and late is not called.
        EventCenter::RemoveListener(EventDefine::ShowMainPanel, second);
        EventCenter::AddListener(EventDefine::ShowMainPanel, late);
    });
    EventCenter::AddListener(EventDefine::ShowMainPanel, first);
    EventCenter::AddListener(EventDefine::ShowMainPanel, second);
    EventCenter::Broadcast(EventDefine::ShowMainPanel);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(EventCenter, ListenerRemovingEveryoneMidBroadcastIsSafe) {
    std::vector<std::string> calls;
    rt::Handler<> second([&] { calls.push_back("second"); });
    // Declared empty and assigned afterwards, so that the lambda can capture the variable and pass
    // the finished handler to RemoveListener.
    rt::Handler<> first;
    first = rt::Handler<>([&] {
        calls.push_back("first");
        EventCenter::RemoveListener(EventDefine::DecidePath, first);
        EventCenter::RemoveListener(EventDefine::DecidePath, second);
    });
    EventCenter::AddListener(EventDefine::DecidePath, first);
    EventCenter::AddListener(EventDefine::DecidePath, second);
    EventCenter::Broadcast(EventDefine::DecidePath);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Accepting an int proves that both listeners are gone. Had one stayed, its empty signature
    // would make this throw.
    EXPECT_NO_THROW(EventCenter::Broadcast<int>(EventDefine::DecidePath, 1));
}

TEST(EventCenter, AThrowingListenerStopsTheBroadcast) {
    int after = 0;
    EventCenter::AddListener(EventDefine::ShowGamePanel,
                             rt::Handler<>([] { throw std::runtime_error("no"); }));
    EventCenter::AddListener(EventDefine::ShowGamePanel, rt::Handler<>([&] { ++after; }));
    // The exception reaches the broadcaster, and the listener added after the throwing one is not
    // called.
    EXPECT_THROW(EventCenter::Broadcast(EventDefine::ShowGamePanel), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventCenter, MemberHandlersCompareByObjectAndMethod) {
    struct Panel {
        int shown = 0;
        void Show() { ++shown; }
    } panel;
    EventCenter::AddListener(EventDefine::ShowGameOverPanel, rt::Bind(&panel, &Panel::Show));
    // This second Bind makes a new handler value, which must equal the first. Callers can
    // therefore unregister without keeping the handler they added.
    EventCenter::RemoveListener(EventDefine::ShowGameOverPanel, rt::Bind(&panel, &Panel::Show));
    // An int would be refused if the listener were still registered, so this checks the removal
    // without calling Show.
    EXPECT_NO_THROW(EventCenter::Broadcast<int>(EventDefine::ShowGameOverPanel, 1));
    EXPECT_EQ(panel.shown, 0);
}

TEST(EventDefine, NamesCodesAndNumbersOthers) {
    EXPECT_EQ(EventDefineName(EventDefine::ShowGamePanel), "ShowGamePanel");
    EXPECT_EQ(EventDefineName(EventDefine::IsMusicOn), "IsMusicOn");
    // A value without a name is printed as its number, with the sign kept when it is negative.
    EXPECT_EQ(EventDefineName(static_cast<EventDefine>(16)), "16");
    EXPECT_EQ(EventDefineName(static_cast<EventDefine>(-1)), "-1");
}

}  // namespace
}  // namespace velmora
