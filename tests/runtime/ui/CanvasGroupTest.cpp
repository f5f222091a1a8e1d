/*
 * Checks that an object's effective alpha is the product of the enabled groups on it and its
 * ancestors, and that a group clamps its own alpha to 0..1 and asks the world for a redraw when it
 * changes.
 */
#include "runtime/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace {

TEST(CanvasGroup, EffectiveAlphaMultipliesEnabledGroupsUpToTheRoot) {
    rt::World world;
    rt::GameObject& root = rt::GameObject::Create("Root");
    rt::GameObject& mid = rt::GameObject::Create("Mid", &root);
    rt::GameObject& leaf = rt::GameObject::Create("Leaf", &mid);
    EXPECT_EQ(rt::CanvasGroup::EffectiveAlpha(leaf), 1.0f);
    root.AddComponent<rt::CanvasGroup>().SetAlpha(0.5f);
    auto& midGroup = mid.AddComponent<rt::CanvasGroup>();
    midGroup.SetAlpha(0.4f);
    // 0.5 from the root times 0.4 from the middle; the leaf has no group and counts as 1.
    EXPECT_FLOAT_EQ(rt::CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_FLOAT_EQ(rt::CanvasGroup::EffectiveAlpha(root), 0.5f);
    // A disabled group drops out of the product, leaving the root's 0.5.
    midGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(rt::CanvasGroup::EffectiveAlpha(leaf), 0.5f);
}

TEST(CanvasGroup, ClampsAlphaAndIgnoresNonFiniteValues) {
    rt::World world;
    rt::Debug::SetEchoToStderr(false);
    auto& group = rt::GameObject::Create("G").AddComponent<rt::CanvasGroup>();
    group.SetAlpha(1.7f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    group.SetAlpha(-0.2f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    group.SetAlpha(0.3f);
    // NaN cannot be clamped to a meaningful value, so the earlier 0.3 stays.
    group.SetAlpha(NAN);
    EXPECT_EQ(group.Alpha(), 0.3f);
    // Uses up any request from the calls above, so that the next one must come from
    // SetAlpha(0.6f).
    world.ConsumeRedraw();
    group.SetAlpha(0.6f);
    EXPECT_TRUE(world.ConsumeRedraw());
}

}  // namespace
