/*
 * Checks how the scene object pool hands out, takes back and pre-builds copies of a template. The
 * counter built rises whenever a copy is really constructed, which tells a reused copy from a new
 * one.
 */
#include "clock_fixture.h"
#include "foundation/pool/scene_object_pool.h"

namespace foundation {
namespace {

using engine::SceneObject;

class ObjectPool : public ClockFixture {
 protected:
  ObjectPool() {
    pool.RegisterTemplate(std::make_shared<engine::Template>("Burst", [this](SceneObject&) { ++built; }));
    // A second template of the same name must not replace the first; its builder fails the test if
    // it ever runs.
    pool.RegisterTemplate(std::make_shared<engine::Template>("Burst", [](SceneObject&) { FAIL(); }));
  }

  SceneObjectPool& pool = SceneObjectPool::Instance();
  int built = 0;
};

TEST_F(ObjectPool, ACopyComesBackOnRealTimeAndIsReused) {
  SceneObject* copy = pool.Get("Burst");
  copy->SetParent(engine->CreateObject("shelf"));
  // The delay of 1 must run on real time, so a time scale of 0 may not hold it up: after 0.9
  // seconds the copy is active, after 1.1 it is back.
  engine->SetTimeScale(0);
  pool.RecycleRecycle(1, "Burst", copy);
  engine->Step(0.9);
  EXPECT_TRUE(copy->ActiveSelf());
  engine->Step(0.2);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->Path(), "SingletonRoot/SceneObjectPool/Burst");
  EXPECT_EQ(pool.Get("Burst"), copy);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(built, 1);
}

TEST_F(ObjectPool, DestroyedCopiesAreNeverHandedOut) {
  // One copy is destroyed while waiting for its delayed return, the other while idle in the pool.
  // Neither may come back, so the next Get builds a third.
  SceneObject *flying = pool.Get("Burst"), *idle = pool.Get("Burst");
  pool.RecycleRecycle(1, "Burst", flying);
  pool.Recycle("Burst", idle);
  engine->Destroy(flying);
  engine->Destroy(idle);
  engine.Frames(2, 1);
  EXPECT_NE(pool.Get("Burst"), nullptr);
  EXPECT_EQ(built, 3);
}

TEST_F(ObjectPool, AnUnknownNameGivesNothingAndLeavesTheObjectAlone) {
  EXPECT_EQ(pool.Get("Other"), nullptr);
  EXPECT_TRUE(log.Contains("Effect $Other not loaded in pool!"));
  SceneObject* object = engine->CreateObject("object");
  pool.Recycle("Other", object);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(object->Parent(), nullptr);
}

TEST_F(ObjectPool, FillsAheadWithOneCopyPerFrame) {
  pool.StartRoutine(pool.PreCreateObjects("Burst", 2));
  // Nothing is built until the first frame, then one copy per frame up to the two asked for.
  for (const int expected : {0, 1, 2, 2}) {
    EXPECT_EQ(built, expected);
    engine.Frames(1);
  }
  // Both copies come from the stock, so built stays at 2.
  EXPECT_NE(pool.Get("Burst"), pool.Get("Burst"));
  EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace foundation
