/*
 * Checks how contents open, hide, show and close on numbered layers, and how scenes, screen fades
 * and the pop-up queue build on that. Probes and listeners on the layer manager's events write to
 * the fixture's journal, so many checks compare the order of calls and not just the end state.
 * Time moves only when a test runs frames or seconds, which is also when closed objects go and
 * tweens advance.
 */
#include "engine/resources.h"
#include "engine/ui/canvas_group.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/strings.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_content_closer.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/popup_content.h"
#include "shell/ui/tween_layer_content.h"
#include "shell_fixture.h"

namespace shell {
namespace {

using engine::Handle;
using engine::SceneObject;
using testing_support::ContentOn;

struct Probe : LayerContent {
  explicit Probe(Lines& lines) : journal(lines) {}
  void OnShown() override { Log("show"), LayerContent::OnShown(); }
  void OnHide() override { Log("hide"), LayerContent::OnHide(); }
  // whileClosing runs between the journal line and the base class, so that a test can open or
  // close contents in the midst of a close.
  void OnClose() override {
    Log("close");
    if (whileClosing) whileClosing();
    LayerContent::OnClose();
  }
  void Log(const std::string& what) { journal.push_back(what + " " + Object().Name()); }

  Lines& journal;
  std::function<void()> whileClosing;
};

struct LayersTest : ShellTest {
  LayersTest() {
    layers->ContentAddedEvent.AddListener([this](LayerControllerBase*, LayerContent* content) {
      journal.push_back("added " + content->Object().Name());
    });
    layers->ContentClosedEvent.AddListener(Note("closed"));
  }
  Probe* Open(int layer, const std::string& name) {
    auto* probe = game->CreateObject(name)->AddComponent<Probe>(journal);
    layers->LoadContent(layer, probe);
    return probe;
  }
  template <class T>
  void RegisterContent(const std::string& path) {
    engine::Service<engine::Resources>().RegisterTemplate(path, [](SceneObject& root) { root.AddComponent<T>(); });
  }
};

// A single-content layer closes A before it adds B, so a later Close on A does nothing. A stack
// hides A, still counts it, and shows it again when B above it closes; closing the hidden A leaves
// B alone. CloseAll goes from the oldest to the newest and raises the closed event once for all
// three.
TEST_F(LayersTest, Policies) {
  // Steps: +X opens X, -X closes it, < closes the current content, ! closes all. The journal is that of the last step.
  const struct {
    bool stack;
    const char* steps;
    Lines journal;
    const char* current;
    int count;
  } cases[] = {
      {false, "+A", {"added A"}, "A", 1},
      {false, "+A +B", {"close A", "closed", "added B"}, "B", 1},
      {false, "+A +B -A", {}, "B", 1},
      {false, "+A -A", {"close A", "closed"}, "", 0},
      {false, "+A !", {"close A", "closed"}, "", 0},
      {false, "<", {}, "", 0},
      {true, "+A +B", {"hide A", "show B", "added B"}, "B", 2},
      {true, "+A +B -B", {"close B", "closed", "show A"}, "A", 1},
      {true, "+A +B <", {"close B", "closed", "show A"}, "A", 1},
      {true, "+A +B -A", {"close A", "closed"}, "B", 1},
      {true, "+A +B -B -B", {}, "A", 1},
      {true, "+A +B +C !", {"close A", "close B", "close C", "closed"}, "", 0},
      {true, "!", {}, "", 0},
  };
  int layer = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    auto& controller =
        *layers->CreateLayer(++layer, c.stack ? std::make_unique<StackLayerController>() : nullptr).Controller;
    // No frame runs between the steps, so a closed probe is still in memory when a later step
    // closes it again.
    std::map<std::string, Probe*> opened;
    for (const std::string& step : foundation::Split(c.steps, ' ')) {
      journal.clear();
      if (step[0] == '+') opened[step.substr(1)] = Open(layer, step.substr(1));
      if (step[0] == '-') opened[step.substr(1)]->Close();
      if (step[0] == '<') controller.CloseCurrent();
      if (step[0] == '!') controller.CloseAll();
    }
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(ContentOn(layer), c.current);
    EXPECT_EQ(controller.ContentCount(), c.count);
    EXPECT_EQ(layers->IsLayerVisible(layer), c.count > 0);
  }
}

TEST_F(LayersTest, LayersAreMadeOnDemandKeepTheirControllerAndSortByNumber) {
  layers->SetLayerVisible(LayerEnum::Waiting, true);
  EXPECT_EQ(layers->GetLayerController(LayerEnum::Waiting), nullptr);
  auto& layer = layers->GetLayer(LayerEnum::Waiting);
  EXPECT_EQ(layer.Root->Path(), "LayerManager/Layer:6(*)");
  EXPECT_EQ(layer.Root->Rect()->Size(), glm::vec2(720, 1280));
  game.Frames(1);
  EXPECT_TRUE(layer.Root->GetComponent<engine::Canvas>()->OverrideSorting());
  EXPECT_EQ(layer.Root->GetComponent<engine::Canvas>()->SortingOrder(), 6);

  // The layer exists already, so its stack is kept: A and B are both counted, where a
  // single-content controller would hold one. Hiding the layer closes neither.
  layers->CreateLayer(LayerEnum::Popup, nullptr);
  Open(LayerEnum::Popup, "A");
  Open(LayerEnum::Popup, "B");
  layers->SetLayerVisible(LayerEnum::Popup, false);
  EXPECT_EQ(layers->GetLayerController(LayerEnum::Popup)->ContentCount(), 2);
  EXPECT_FALSE(layers->IsLayerVisible(LayerEnum::Popup));
}

TEST_F(LayersTest, TheFirstLoaderThatKnowsAPathWinsAndABadPathChangesNothing) {
  RegisterContent<LayerContent>("Prefabs/Known");
  RegisterContent<engine::CanvasGroup>("Prefabs/NoContent");
  // This loader is asked after the one that knows the registered templates, so it hears just of
  // Unknown. NoContent is found by the first loader but has nothing to put on a layer, so the call
  // gives null and leaves no child behind.
  layers->AddLayerLoader(
      [this](const std::string& path, auto&) { return journal.push_back("asked " + path), nullptr; });
  EXPECT_NE(SceneMgr::AddNode("Prefabs/Known", LayerEnum::Tip), nullptr);
  EXPECT_EQ(SceneMgr::AddNode("Prefabs/Unknown", LayerEnum::Tip), nullptr);
  EXPECT_EQ(SceneMgr::AddNode("Prefabs/NoContent", LayerEnum::Tip), nullptr);
  EXPECT_EQ(journal, (Lines{"added Known", "asked Prefabs/Unknown"}));
  EXPECT_EQ(layers->GetLayer(LayerEnum::Tip).Root->ChildCount(), 1u);
}

TEST_F(LayersTest, AContentDestroyedBehindItsControllersBackIsNotCalled) {
  game->DestroyImmediate(&Open(LayerEnum::Tip, "Tip")->Object());
  game->DestroyImmediate(&Open(LayerEnum::Popup, "Dialog")->Object());
  game.Frames(1);
  journal.clear();
  // Tip forgets its dead content without a call or an event. On Popup the dead Dialog stays below
  // Next: closing Next leaves the layer visible, and CloseCurrent then removes the leftover,
  // raising the closed event but calling no content.
  layers->GetLayerController(LayerEnum::Tip)->CloseAll();
  EXPECT_FALSE(layers->IsLayerVisible(LayerEnum::Tip));
  Open(LayerEnum::Popup, "Next")->Close();
  EXPECT_TRUE(layers->IsLayerVisible(LayerEnum::Popup));
  layers->GetLayerController(LayerEnum::Popup)->CloseCurrent();
  EXPECT_EQ(journal, (Lines{"show Next", "added Next", "close Next", "closed", "closed"}));
}

TEST_F(LayersTest, ClosingHandlersMayOpenAndCloseContents) {
  Open(LayerEnum::Tip, "A")->whileClosing = [this] { Open(LayerEnum::Tip, "Between"); };
  Open(LayerEnum::Tip, "B");
  Probe* lower = Open(LayerEnum::Popup, "Lower");
  // CloseAll has closed Lower by the time Upper's handler closes it again, so Lower must be noted
  // once. Next, opened during the sweep, is not swept away with the others.
  Open(LayerEnum::Popup, "Upper")->whileClosing = [this, lower] {
    lower->Close();
    Open(LayerEnum::Popup, "Next");
  };
  layers->GetLayerController(LayerEnum::Popup)->CloseAll();
  game.Frames(1);
  EXPECT_EQ(std::ranges::count(journal, "close Lower"), 1);
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "B");
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "Next");
  for (int layer : {LayerEnum::Tip, LayerEnum::Popup}) EXPECT_EQ(layers->GetLayer(layer).Root->ChildCount(), 1u);
}

TEST_F(LayersTest, AContentClosedByItsOwnButtonOutlivesTheClick) {
  const Handle<Probe> content = Open(LayerEnum::Popup, "A");
  MButton* button = kit::Button(content, "Close", "", {});
  button->Object().AddComponent<LayerContentCloser>()->onClose.AddListener(Note("listener"));
  // Added after the closer, this listener runs when the content is closed but not yet destroyed;
  // destruction waits until the click has been handled.
  button->onClick.AddListener([&] { journal.push_back(content ? "still there" : "gone"); });
  journal.clear();
  ASSERT_TRUE(testing_support::Click("A/Close"));
  EXPECT_EQ(journal, (Lines{"listener", "close A", "closed", "still there"}));
  EXPECT_FALSE(content);
}

TEST_F(LayersTest, LoadSceneCallsBackAtOnceOrOnceAfterTheOpeningTime) {
  RegisterContent<LayerContent>("Prefabs/Scenes/MainScene");
  RegisterContent<TweenLayerContent>("Prefabs/Scenes/Animated");
  // A plain content calls back at once, and so does a path that cannot be loaded, with null
  // returned. The tweened content calls back between 0.25 and 0.35 seconds after opening.
  SceneMgr::LoadMainScene(Note("main"));
  EXPECT_EQ(SceneMgr::LoadScene("Missing", LayerEnum::Main, Note("missing")), nullptr);
  SceneMgr::LoadScene("Animated", LayerEnum::Popup, Note("animated"));
  game.Seconds(0.25);
  EXPECT_EQ(TakeJournal(), (Lines{"added MainScene", "main", "missing", "added Animated"}));
  game.Seconds(0.1);
  EXPECT_EQ(TakeJournal(), Lines{"animated"});
  // Uncovering Animated shows it again, which must not repeat its callback.
  Open(LayerEnum::Popup, "Cover")->Close();
  game.Seconds(1);
  EXPECT_THAT(journal, testing::Not(testing::Contains("animated")));
}

TEST_F(LayersTest, ScreenPayloadScaleAndCrossFade) {
  SceneMgr::SetData("VictoriesActivity");
  EXPECT_EQ(std::any_cast<std::string>(SceneMgr::GetData()), "VictoriesActivity");
  // GetData hands the payload over and empties it, so it can be read once.
  EXPECT_FALSE(SceneMgr::GetData().has_value());

  const Handle<SceneObject> first = game->CreateObject("First"), second = game->CreateObject("Second");
  first->AddComponent<engine::CanvasScaler>();
  first->MakeRect().SetSizeDelta({1440, 1280});
  // 1440 by 1280 over a 720 by 1280 reference gives 2 and 1, hence a least scale of 1 and a
  // greatest of 2.
  SceneMgr::SetBasicValues(*first);
  const auto scale = SceneMgr::Scale();
  EXPECT_THAT((std::array{scale.x, scale.y, scale.min, scale.max}), testing::ElementsAre(2, 1, 1, 2));

  SceneMgr::SwitchEff_Fade(first.Get());
  game.Frames(1);
  // The new screen takes no input while the old one fades; within 0.25 seconds the old one is
  // destroyed, input is on and the callback has run once.
  SceneMgr::SwitchEff_Fade(second.Get(), Note("faded"));
  game.Seconds(0.1);
  EXPECT_NEAR(first->GetComponent<engine::CanvasGroup>()->Alpha(), 0.25, 0.01);
  EXPECT_FALSE(second->GetComponent<engine::CanvasGroup>()->Interactable());
  game.Seconds(0.15);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->GetComponent<engine::CanvasGroup>()->Interactable());
  EXPECT_EQ(journal, Lines{"faded"});
}

TEST_F(LayersTest, PopUpsQueueOnceEachAndMayJumpTheQueue) {
  foundation::DispatcherMgr::On("Popup_Added", this, [this] { journal.push_back("queued"); });
  const auto push = [this](const std::string& name, bool isFirst) {
    PopDialogManager::Push({this, [this, name] { journal.push_back(name); }, name}, isFirst);
  };
  // b is pushed twice under one name: the second push is dropped, with no event, and does not move
  // b forward. c is new and goes to the front, giving c, a, b.
  push("a", false);
  push("b", false);
  push("b", true);
  push("c", true);
  EXPECT_EQ(TakeJournal(), Lines(3, "queued"));
  while (PopDialogManager::Pop()) {
  }
  EXPECT_EQ(TakeJournal(), (Lines{"c", "a", "b"}));

  push("a", false);
  PopDialogManager::Clear();
  SceneObject* owner = game->CreateObject("Owner");
  PopDialogManager::Push({owner, Note("orphan")});
  game->DestroyImmediate(owner);
  EXPECT_FALSE(PopDialogManager::Pop());
}

TEST_F(LayersTest, APopUpAnnouncesItsClosingSoThatTheNextCanOpen) {
  RegisterContent<PopupContent>("First");
  RegisterContent<PopupContent>("Second");
  foundation::DispatcherMgr::On("Popup_Closed", this, [] { PopDialogManager::Pop(); });
  // The plus makes the lambda a plain function pointer. First's closing raises Popup_Closed, whose
  // listener pops this entry and so opens Second.
  PopDialogManager::Push(+[] { SceneMgr::AddTopNode("Second"); });
  SceneMgr::AddTopNode("First")->Close();
  game.Frames(1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "Second");
  EXPECT_EQ(layers->GetLayerController(LayerEnum::Popup)->ContentCount(), 1);
}

}  // namespace
}  // namespace shell
