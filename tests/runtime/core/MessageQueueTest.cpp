/*
 * Checks that text messages, addressed by object name and message name, wait in a queue until a
 * frame delivers them. A Receiver registers its handler as it wakes and keeps each text it hears;
 * the tests post with rt::SendMessage, run frames and compare what arrived. The last test posts
 * from several threads while the test's own thread runs the frames.
 */
#include "runtime/core/MessageQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

class Receiver : public rt::Component {
public:
    std::vector<std::string> received;
    void Awake() override {
        RegisterMessage("OnHost", [this](const std::string& text) { received.push_back(text); });
    }
};

TEST(MessageQueue, DeliversOnTheNextFrameToTheActiveObjectByName) {
    testing_support::TestWorld test;
    auto& receiver = rt::GameObject::Create("sdkBridge").AddComponent<Receiver>();
    rt::SendMessage("sdkBridge", "OnHost", "one");
    // A message to an unknown object or an unregistered name is dropped and does not hold up the
    // one that can be delivered.
    rt::SendMessage("nobody", "OnHost", "lost");
    rt::SendMessage("sdkBridge", "Unknown", "lost");
    EXPECT_TRUE(receiver.received.empty());
    test.Frames(1);
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"one"}));
    receiver.GameObject().SetActive(false);
    rt::SendMessage("sdkBridge", "OnHost", "while inactive");
    test.Frames(1);
    EXPECT_EQ(receiver.received.size(), 1u);
}

TEST(MessageQueue, MessagesPostedDuringDeliveryWaitForTheNextFrame) {
    testing_support::TestWorld test;
    auto& receiver = rt::GameObject::Create("r").AddComponent<Receiver>();
    // Each delivery posts another message, so a queue drained until it was empty would never
    // finish the frame. Frame one hears "a", frame two "a!".
    receiver.RegisterMessage("Echo", [&](const std::string& text) {
        receiver.received.push_back(text);
        rt::SendMessage("r", "Echo", text + "!");
    });
    rt::SendMessage("r", "Echo", "a");
    test.Frames(1);
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"a"}));
    test.Frames(1);
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"a", "a!"}));
}

TEST(MessageQueue, ManySendersEachDeliveredOnceAndInOrder) {
    testing_support::TestWorld test;
    auto& receiver = rt::GameObject::Create("r").AddComponent<Receiver>();
    constexpr int kThreads = 8;
    constexpr int kEach = 100000;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                rt::SendMessage("r", "OnHost", std::to_string(t) + ":" + std::to_string(i));
        });
    }
    // Frames run while the senders are still posting, so adding to the queue and emptying it
    // overlap. The loop ends at 8 * 100000 = 800000 texts.
    while (receiver.received.size() < size_t(kThreads) * kEach) {
        test.Frames(1);
        if (receiver.received.size() < size_t(kThreads) * kEach)
            std::this_thread::yield();
        bool allDone = rt::MessageQueue::Instance().Size() == 0 &&
                       receiver.received.size() >= size_t(kThreads) * kEach;
        if (allDone)
            break;
    }
    for (auto& sender : senders)
        sender.join();
    // Nothing new can be posted once the senders are joined, so a message delivered twice would
    // show here as a size above 800000.
    test.Frames(1);
    ASSERT_EQ(receiver.received.size(), size_t(kThreads) * kEach);
    // Order holds only within one sender, and texts of different senders may interleave. So each
    // sender has its own next index: "3:17" passes only while next[3] is 17.
    std::vector<int> next(kThreads, 0);
    for (const auto& text : receiver.received) {
        size_t colon = text.find(':');
        int thread = std::stoi(text.substr(0, colon));
        int index = std::stoi(text.substr(colon + 1));
        ASSERT_EQ(index, next[thread]) << "sender " << thread << " out of order";
        ++next[thread];
    }
}

}  // namespace
