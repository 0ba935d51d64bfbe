/*
 * Checks how the three singleton bases create, share and replace their instances. ClockFixture
 * supplies the engine, the log and a Restart that begins a new run, and the small types below
 * count their set-up calls so that a second creation would show.
 */
#include <latch>
#include <thread>

#include "clock_fixture.h"
#include "foundation/singletons/g_singleton.h"
#include "foundation/singletons/node_singleton.h"
#include "foundation/singletons/singleton.h"

namespace foundation {
namespace {

struct Plain : Singleton<Plain> {
  int value = 0;
};

struct Keeper : NodeSingleton<Keeper> {
  // Calls Instance from inside Init, so the instance must already be registered by then, or the
  // call would begin another creation.
  void Init() override { Instance().inits += 1; }
  int inits = 0;
};

struct SelfMade : GSingleton<SelfMade> {
  void Setup() override { ins().setups += 1; }
  int setups = 0;
};

using Singletons = ClockFixture;

TEST_F(Singletons, AreMadeOncePerRun) {
  Plain::Instance().value = 7;
  EXPECT_EQ(Plain::Instance().value, 7);
  SelfMade::ins();
  EXPECT_EQ(SelfMade::ins().setups, 1);
  Restart();
  EXPECT_EQ(Plain::Instance().value, 0);
}

TEST_F(Singletons, ThreadsAskingAtOnceGetOneLockedInstance) {
  std::array<SelfMade*, 4> seen{};
  std::latch start(seen.size());
  std::vector<std::jthread> threads;
  for (SelfMade*& instance : seen)
    threads.emplace_back([&] {
      // Holds the four threads until all have arrived, so that they ask for the instance together.
      start.arrive_and_wait();
      instance = &SelfMade::ins();
    });
  // Destroying a jthread joins it, so the pointers in seen are complete before they are compared.
  threads.clear();
  EXPECT_EQ(std::ranges::count(seen, &SelfMade::ins()), 4);
  EXPECT_EQ(SelfMade::ins().setups, 1);
}

TEST_F(Singletons, ANodeSingletonSurvivesSceneChangesAndIsMadeAnewOnceDestroyed) {
  const engine::Handle<Keeper> first = &Keeper::Instance();
  EXPECT_EQ(first->Object().Path(), "SingletonRoot/Keeper");
  engine->RegisterScene("Next", [](engine::Scene&) {});
  engine->LoadScene("Next");
  engine.Frames(1);
  EXPECT_EQ(&Keeper::Instance(), first.Get());
  EXPECT_EQ(Keeper::Instance().inits, 1);

  first->Dispose();
  engine.Frames(1);
  // InstanceOrNull creates nothing, which lets the test see the gap before Instance makes a new
  // object with its own count of 1.
  EXPECT_EQ(Keeper::InstanceOrNull(), nullptr);
  EXPECT_EQ(Keeper::Instance().inits, 1);
}

TEST_F(Singletons, TheFirstPlacedComponentIsAdoptedAndASecondIsReported) {
  auto* placed = engine->CreateObject("placed")->AddComponent<Keeper>();
  auto* second = engine->CreateObject("second")->AddComponent<Keeper>();
  EXPECT_EQ(placed->Object().Path(), "SingletonRoot/placed");
  EXPECT_TRUE(log.Contains("Singleton duplicated class:Keeper"));
  // Removing the duplicate must leave the adopted instance registered.
  engine->DestroyImmediate(second);
  EXPECT_EQ(&Keeper::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
}

}  // namespace
}  // namespace foundation
