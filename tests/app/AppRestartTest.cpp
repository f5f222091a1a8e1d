#include "app/AppRestart.h"

#include <gtest/gtest.h>

#include "runtime/core/Application.h"
#include "runtime/platform/DevicePanel.h"
#include "support/TestWorld.h"

namespace {

TEST(AppRestart, ThePanelActionEndsTheRunAndAsksForAFreshStart) {
    testing_support::TestWorld world;
    velmora::AppRestart::Register();
    EXPECT_FALSE(velmora::AppRestart::Requested());
    EXPECT_FALSE(rt::Application::QuitRequested());
    ASSERT_TRUE(rt::DevicePanel::Instance().Trigger(velmora::AppRestart::kAction));
    EXPECT_TRUE(velmora::AppRestart::Requested());
    EXPECT_TRUE(rt::Application::QuitRequested());
}

}  // namespace
