#include "connect/ConnectHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

class ConnectHandlerTest : public testing::Test {
protected:
    void SetUp() override {
        handler.OnAnimationEvent += [this](int32_t code) { codes.push_back(code); };
    }
    testing_support::TestWorld test;
    velmora::ConnectHandler& handler =
        rt::GameObject::Create("ConnectButton").AddComponent<velmora::ConnectHandler>();
    std::vector<int32_t> codes;
};

TEST_F(ConnectHandlerTest, EachOperationRaisesItsCode) {
    handler.ConnectedInComplete();
    handler.UnconnectOutComplete();
    handler.UnconnectInComplete();
    handler.ConnectedOutComplete();
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(ConnectHandlerTest, OperationsAreReachableByNameAsAnimationEventsCallThem) {
    const std::vector<std::pair<std::string, int32_t>> names = {{"ConnectedInComplete", 1},
                                                                {"UnconnectOutComplete", 2},
                                                                {"UnconnectInComplete", 3},
                                                                {"ConnectedOutComplete", 4}};
    for (const auto& [name, code] : names) {
        codes.clear();
        const auto* receiver = handler.FindMessage(name);
        ASSERT_NE(receiver, nullptr) << name;
        (*receiver)("");
        EXPECT_EQ(codes, std::vector<int32_t>{code}) << name;
    }
}

}  // namespace
