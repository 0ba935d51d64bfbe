/*
 * Pins down the order of component callbacks and when objects, components and scenes really go
 * away. A recorder component writes its calls into a journal that tests compare whole or search,
 * and handles show whether a target still exists. Creation and activation happen at once, while
 * starting, ordinary destruction and scene changes wait for the frame loop, so much depends on how
 * many frames have run. The rest covers lookups, transforms, failing handlers, fixed steps and
 * injected keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_engine.h"
#include "support/log_capture.h"

using engine::Component;
using engine::Handle;
using engine::SceneObject;

namespace {

// Records every lifecycle call into a shared journal.
struct Recorder : Component {
  std::vector<std::string>* journal;
  std::string tag;
  // Lets a test act from inside a frame, where destroying or adding things is most delicate.
  std::function<void(Recorder&)> onFrame;
  Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
  void Note(const char* what) { journal->push_back(tag + ":" + what); }
  void OnCreated() override { Note("created"); }
  void OnActivated() override { Note("activated"); }
  void OnStarted() override { Note("started"); }
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame(*this);
  }
  void OnLateFrame() override { Note("late"); }
  void OnDeactivated() override { Note("deactivated"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class Lifecycle : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose end is recorded too
  testing_support::HeadlessEngine eng;
};

TEST_F(Lifecycle, CallsRunInOrderAcrossFrames) {
  SceneObject* o = eng->CreateObject("a");
  o->AddComponent<Recorder>(&journal, "a");
  // Both calls come from AddComponent itself; started waits for the first frame and does not
  // repeat in the second.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:activated"}));
  eng.Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:activated", "a:started", "a:frame", "a:late", "a:frame",
                                               "a:late"}));
}

TEST_F(Lifecycle, InactiveObjectGetsNoFramesAndStartsWhenActivated) {
  SceneObject* parent = eng->CreateObject("p");
  SceneObject* child = parent->AddChild("c");
  parent->SetActive(false);
  child->AddComponent<Recorder>(&journal, "c");
  eng.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:created"}));
  // The child's own flag is untouched; it is inactive only through its parent.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInTree());
  parent->SetActive(true);
  eng.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:created", "c:activated", "c:started", "c:frame", "c:late"}));
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:deactivated"}));
}

TEST_F(Lifecycle, DestroyedInHandlerStaysReadableUntilFrameEnds) {
  SceneObject* victim = eng->CreateObject("victim");
  SceneObject* child = victim->AddChild("child");
  auto* childRec = child->AddComponent<Recorder>(&journal, "child");
  Handle<SceneObject> hv(victim), hc(child);
  Handle<Component> hcomp(childRec);

  SceneObject* killer = eng->CreateObject("killer");
  bool readDuringFrame = false;
  auto* k = killer->AddComponent<Recorder>(&journal, "k");
  k->onFrame = [&](Recorder& self) {
    // Once the victim is gone the handle is empty, and there is nothing left to destroy.
    if (!hv) return;
    self.Owner().Destroy(hv.Get());
    // Read right after Destroy in the same handler: the object, its child and the child's
    // component must all still be reachable.
    readDuringFrame = hv && hv->Name() == "victim" && hc && hcomp;
  };
  eng.Frames(1);
  EXPECT_TRUE(readDuringFrame);
  EXPECT_FALSE(hv);
  EXPECT_FALSE(hc) << "children go with their parent";
  EXPECT_FALSE(hcomp);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "child:destroyed"), journal.end());
  EXPECT_EQ(eng->ActiveScene().Find("victim"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateNullsHandlesAtOnce) {
  SceneObject* o = eng->CreateObject("o");
  o->AddComponent<Recorder>(&journal, "o");
  Handle<SceneObject> h(o);
  eng->DestroyImmediate(o);
  EXPECT_FALSE(h);
  EXPECT_EQ(journal.back(), "o:destroyed");
  eng.Frames(1);  // frees the memory; nothing else runs
  EXPECT_EQ(journal.back(), "o:destroyed");
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  SceneObject* o = eng->CreateObject("o");
  auto* r = o->AddComponent<Recorder>(&journal, "r");
  eng->Destroy(r);
  // Destroy only marks the component, so code later in the same frame can still find it.
  EXPECT_EQ(o->GetComponent<Recorder>(), r) << "still there until the frame ends";
  eng.Frames(1);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(eng->ActiveScene().Find("o"), o);
}

TEST_F(Lifecycle, ComponentCreatedDuringFrameStartsNextFrame) {
  SceneObject* o = eng->CreateObject("o");
  auto* r = o->AddComponent<Recorder>(&journal, "spawner");
  r->onFrame = [&](Recorder& self) {
    // Adds a second recorder only while there is one, so a later frame adds no third.
    if (!self.Object().GetComponent<Recorder>() || self.Object().GetComponents<Recorder>().size() > 1) return;
    self.Object().AddComponent<Recorder>(&journal, "late");
  };
  eng.Frames(2);
  auto first = std::find(journal.begin(), journal.end(), "late:started");
  auto created = std::find(journal.begin(), journal.end(), "late:created");
  ASSERT_NE(first, journal.end());
  EXPECT_LT(created, first);
  // Two frames ran, but the new component was made during the first and took part only in the
  // second.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:frame"), 1);
}

TEST_F(Lifecycle, TreeLookupsAndComponentSearch) {
  SceneObject* root = eng->CreateObject("root");
  SceneObject* a = root->AddChild("a");
  SceneObject* b = a->AddChild("b");
  b->AddComponent<Recorder>(&journal, "b");
  EXPECT_EQ(root->Find("a/b"), b);
  EXPECT_EQ(eng->ActiveScene().Find("root/a/b"), b);
  EXPECT_EQ(root->Find("a/missing"), nullptr);
  EXPECT_EQ(b->Path(), "root/a/b");
  EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
  a->SetActive(false);
  // The search skips inactive branches unless asked to include them; b is active itself but lies
  // under a.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  auto* rec = b->GetComponent<Recorder>();
  SceneObject* deeper = b->AddChild("deeper");
  // Searching upwards finds the component although the whole branch is inactive.
  EXPECT_EQ(deeper->GetComponentInParent<Recorder>(), rec);
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneChange) {
  // The function fills the scene when it is loaded, so "fresh" does not exist before the change.
  eng->RegisterScene("Next", [&](engine::Scene& s) { s.Owner().CreateObject("fresh"); });
  SceneObject* keep = eng->CreateObject("SingletonRoot");
  eng->MakePersistent(keep);
  SceneObject* gone = eng->CreateObject("old");
  gone->AddComponent<Recorder>(&journal, "old");
  Handle<SceneObject> hk(keep), hg(gone);
  ASSERT_TRUE(eng->LoadScene("Next"));
  EXPECT_TRUE(hg) << "the scene changes at the end of the frame";
  eng.Frames(1);
  // The old scene's object goes with it, while the persistent one keeps its identity: the same
  // pointer is found afterwards.
  EXPECT_FALSE(hg);
  EXPECT_TRUE(hk);
  EXPECT_EQ(eng->ActiveScene().Name(), "Next");
  EXPECT_NE(eng->Find("fresh"), nullptr);
  EXPECT_EQ(eng->Find("SingletonRoot"), keep);
  EXPECT_FALSE(eng->LoadScene("Nowhere"));
}

TEST_F(Lifecycle, ReparentingKeepsWorldPositionWhenAsked) {
  SceneObject* a = eng->CreateObject("a");
  SceneObject* b = eng->CreateObject("b");
  a->GetTransform().SetLocalPosition({1, 2, 3});
  b->GetTransform().SetLocalPosition({10, 0, 0});
  b->GetTransform().SetLocalScale({2, 2, 2});
  // To stay at (1, 2, 3) under a parent at x = 10 with scale 2, the local position has to become
  // (-4.5, 1, 1.5).
  a->SetParent(b, true);
  const glm::vec3 w = a->GetTransform().WorldPosition();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  EXPECT_NEAR(w.z, 3, 1e-5);
  EXPECT_EQ(a->Parent(), b);
  SceneObject* c = eng->CreateObject("c");
  // Without keeping the world position, the local zero stays and c lands on its parent at x = 10.
  c->SetParent(b, false);
  EXPECT_NEAR(c->GetTransform().WorldPosition().x, 10, 1e-5);
}

TEST_F(Lifecycle, EulerAnglesRoundTrip) {
  SceneObject* o = eng->CreateObject("o");
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(350, 5, 180)}) {
    o->GetTransform().SetLocalEulerAngles(e);
    glm::vec3 back = o->GetTransform().LocalEulerAngles();
    o->GetTransform().SetLocalEulerAngles(back);
    // Different angles can describe the same rotation, so a rotated point is compared instead of
    // the angles themselves.
    glm::vec3 p = o->GetTransform().TransformPoint({1, 2, 3});
    o->GetTransform().SetLocalEulerAngles(e);
    glm::vec3 q = o->GetTransform().TransformPoint({1, 2, 3});
    EXPECT_NEAR(glm::distance(p, q), 0, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
}

TEST_F(Lifecycle, AThrowingHandlerIsLoggedAndTheRestGoesOn) {
  struct Broken : Component, engine::FrameListener {
    static void Fail() { throw std::runtime_error("out of order"); }
    void BeforeFrame() override { Fail(); }
    void OnStarted() override { Fail(); }
    void OnFrame() override { Fail(); }
    void OnAppFocus(bool) override { Fail(); }
    void OnDestroyed() override { Fail(); }
  };
  const testing_support::LogCapture log;
  const Handle<SceneObject> object = eng->CreateObject("o");
  object->AddComponent<Broken>();
  object->AddComponent<Recorder>(&journal, "r");
  engine::Service<Broken>();
  eng->GetInput().SetPointerRouter([](const engine::PointerEvent&) { Broken::Fail(); });
  eng.backend->Inject(engine::PointerEvent{});
  eng->SendAppFocus(false);
  // Only marks the object, which therefore still gets its whole first frame before it is destroyed
  // at the end.
  eng->Destroy(object.Get());
  eng.Frames(1);
  // One each from the pointer router, the focus change, BeforeFrame, OnStarted, OnFrame and
  // OnDestroyed. A throw in OnStarted does not keep the component from its OnFrame, nor the
  // recorder beside it from its calls.
  EXPECT_EQ(log.Count("out of order"), 6);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:created", "r:activated", "r:started", "r:frame", "r:late",
                                               "r:deactivated", "r:destroyed"}));
  EXPECT_FALSE(object);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  struct Stepper : Component {
    void OnFixedFrame() override { ++steps; }
    int steps = 0;
  };
  const auto* stepper = eng->CreateObject("o")->AddComponent<Stepper>();
  eng->SetTimeScale(0.5);
  eng.Frames(7, 0.03);
  // Seven frames of 0.03 seconds at half speed make 0.105 scaled seconds, which fits five steps of
  // 0.02 with a remainder. Unscaled time would give ten.
  EXPECT_EQ(stepper->steps, 5);
}

// Headless input: injected keys are this frame's only.
TEST(HeadlessKeys, InjectedKeysLastOneFrameAndEscapeAlsoCountsAsBack) {
  using engine::Key;
  using engine::KeyEvent;
  testing_support::HeadlessEngine world;
  for (const Key key : {Key::Escape, Key::Return, Key::Space, Key::Pause, Key::Menu, Key::F1}) {
    world.backend->Inject(KeyEvent{key});
    world.Frames(1);
    EXPECT_TRUE(world->GetInput().KeyDown(key));
    EXPECT_EQ(world->GetInput().KeyDown(Key::Back), key == Key::Escape);
    // No release is injected; the key press ends with its frame all the same.
    world.Frames(1);
    EXPECT_FALSE(world->GetInput().KeyDown(key));
  }
  // A release is not a press, so it must not show up as KeyDown.
  world.backend->Inject(KeyEvent{Key::F1, false});
  world.Frames(1);
  EXPECT_FALSE(world->GetInput().KeyDown(Key::F1));
}

}  // namespace
