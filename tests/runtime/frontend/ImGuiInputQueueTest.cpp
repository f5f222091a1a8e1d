/*
 * Checks how queued mouse input reaches ImGui, with each ApplyTo call standing for one frame. The
 * fixture creates a context first, because GetIO needs one.
 */
#include "runtime/frontend/ImGuiInputQueue.h"

#include <gtest/gtest.h>

namespace {

class ImGuiInputQueueTest : public ::testing::Test {
protected:
    ImGuiInputQueueTest() : context(ImGui::CreateContext()) {}
    ~ImGuiInputQueueTest() override { ImGui::DestroyContext(context); }
    ImGuiContext* context;
    rt::ImGuiInputQueue queue;
};

TEST_F(ImGuiInputQueueTest, APressAndReleaseInOneBatchAreSeenInTwoFrames) {
    ImGuiIO& io = ImGui::GetIO();
    queue.Move(10, 20);
    queue.Button(true);
    queue.Move(30, 40);
    queue.Button(false);

    // True means that input is still waiting: the release and the move before it are held back, so
    // the press is seen at 10, 20.
    EXPECT_TRUE(queue.ApplyTo(io));
    EXPECT_TRUE(io.MouseDown[0]);
    EXPECT_EQ(io.MousePos.x, 10);
    EXPECT_FALSE(queue.ApplyTo(io));
    EXPECT_FALSE(io.MouseDown[0]);
    EXPECT_EQ(io.MousePos.x, 30);
}

TEST_F(ImGuiInputQueueTest, WheelCountsForOneFrameOnly) {
    ImGuiIO& io = ImGui::GetIO();
    queue.Wheel(1.0f);
    queue.Wheel(0.5f);
    queue.ApplyTo(io);
    EXPECT_FLOAT_EQ(io.MouseWheel, 1.5f);
    queue.ApplyTo(io);
    EXPECT_FLOAT_EQ(io.MouseWheel, 0.0f);
}

}  // namespace
