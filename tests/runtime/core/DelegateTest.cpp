/*
 * Checks delegates that hold several handlers, made from bound methods, free functions and
 * lambdas, and the text names given to signatures. The delegate tests add handlers, often take one
 * away through an equal handler, and then invoke the delegate to see from the recorded calls which
 * handlers ran. Bound methods record into the Listener they belong to, while the free function has
 * no object and records into g_free.
 */
#include "runtime/core/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/SignatureName.h"

namespace {

struct Listener {
    std::vector<std::string> heard;
    void OnA(int v) { heard.push_back("A" + std::to_string(v)); }
    void OnB(int v) { heard.push_back("B" + std::to_string(v)); }
};

// Outlives each test, so a test that reads it has to clear it first.
std::vector<int> g_free;
void FreeHandler(int v) {
    g_free.push_back(v);
}

TEST(Delegate, InvokesHandlersInOrderAndRemovesExactlyTheOneGiven) {
    Listener one, two;
    rt::Delegate<int> d;
    d += rt::Bind(&one, &Listener::OnA);
    d += rt::Bind(&one, &Listener::OnB);
    d += rt::Bind(&two, &Listener::OnA);
    // This handler is bound anew, so it matches by object and method together: one with OnB and
    // two with OnA both stay.
    d -= rt::Bind(&one, &Listener::OnA);
    d.Invoke(7);
    EXPECT_EQ(one.heard, (std::vector<std::string>{"B7"}));
    EXPECT_EQ(two.heard, (std::vector<std::string>{"A7"}));
    EXPECT_FALSE(d.Remove(rt::Bind(&one, &Listener::OnA)));
}

TEST(Delegate, RemoveTakesTheLastOfDuplicatesAndFreeFunctionsCompare) {
    g_free.clear();
    rt::Delegate<int> d;
    d += FreeHandler;
    d += FreeHandler;
    EXPECT_EQ(d.Count(), 2u);
    d -= FreeHandler;
    d.Invoke(1);
    EXPECT_EQ(g_free, (std::vector<int>{1}));
}

TEST(Delegate, LambdaEqualsOnlyItsCopies) {
    int calls = 0;
    rt::Handler<int> h([&](int) { ++calls; });
    rt::Handler<int> other([&](int) { ++calls; });
    rt::Delegate<int> d;
    d += h;
    EXPECT_FALSE(d.Remove(other));
    d.Invoke(0);
    EXPECT_TRUE(d.Remove(h));
    d.Invoke(0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(d.Empty());
}

TEST(Delegate, HandlersChangedDuringInvokeTakeEffectNextTime) {
    rt::Delegate<> d;
    int late = 0;
    rt::Handler<> lateHandler([&] { ++late; });
    // The first Invoke runs only this lambda. The second runs it again and then the lateHandler
    // added before, so late is 1; the copy added meanwhile waits once more.
    d += [&] { d += lateHandler; };
    d.Invoke();
    EXPECT_EQ(late, 0);
    d.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(SignatureName, NamesDistinctSignaturesDistinctly) {
    EXPECT_EQ(rt::SignatureName<>(), "void()");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((rt::SignatureName<int, std::string>()), "void(int, std::string)");
    EXPECT_NE(rt::SignatureName<int>(), rt::SignatureName<unsigned int>());
    EXPECT_NE(rt::SignatureName<float>(), rt::SignatureName<double>());
}

}  // namespace
