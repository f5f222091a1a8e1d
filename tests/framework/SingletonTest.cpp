#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include "framework/SingletonMono.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"

namespace velmora {
namespace {

class Counter : public Singleton<Counter> {
public:
    static inline int constructed = 0;
    int value = 0;

private:
    friend class Singleton<Counter>;
    Counter() { ++constructed; }
};

TEST(Singleton, MakesOneInstanceOnFirstUseAndKeepsIt) {
    EXPECT_EQ(Counter::constructed, 0);
    Counter& first = Counter::Instance();
    first.value = 7;
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::Instance().value, 7);
    EXPECT_EQ(Counter::constructed, 1);
}

class Probe : public SingletonMono<Probe> {
public:
    static inline int awoken = 0;
    void Awake() override { ++awoken; }
};

TEST(SingletonMono, MakesAKeptObjectNamedAfterTheType) {
    rt::World world;
    Probe& probe = Probe::Instance();
    EXPECT_EQ(probe.GameObject().Name(), "Probe");
    EXPECT_TRUE(probe.GameObject().KeptAcrossLoads());
    EXPECT_EQ(Probe::awoken, 1);
    EXPECT_EQ(&Probe::Instance(), &probe);
    EXPECT_EQ(Probe::awoken, 1);
}

TEST(SingletonMono, SurvivesASceneLoad) {
    rt::World world;
    rt::SceneManager::Register("Other", [] { rt::GameObject::Create("Thing"); });
    Probe& probe = Probe::Instance();
    rt::SceneManager::LoadScene("Other");
    world.RunFrames(2);
    EXPECT_EQ(&Probe::Instance(), &probe);
    EXPECT_EQ(Probe::awoken, 1);
}

TEST(SingletonMono, NeverAdoptsAComponentPlacedInTheScene) {
    rt::World world;
    Probe& placed = rt::GameObject::Create("Placed").AddComponent<Probe>();
    Probe& held = Probe::Instance();
    EXPECT_NE(&held, &placed);
    EXPECT_EQ(held.GameObject().Name(), "Probe");
}

TEST(SingletonMono, ReplacesADestroyedInstance) {
    rt::World world;
    rt::Destroy(Probe::Instance().GameObject());
    world.RunFrames(1);
    Probe& fresh = Probe::Instance();
    EXPECT_EQ(Probe::awoken, 2);
    EXPECT_EQ(fresh.GameObject().Name(), "Probe");
    int named = 0;
    for (const auto& object : world.Objects())
        named += object->Name() == "Probe";
    EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace velmora
