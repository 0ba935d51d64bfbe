/*
 * Samples dialog animations frame by frame and checks when their callbacks run. Make builds a
 * dialog whose panel rests at x 30, y 50 and puts it in the popup layer; _Open and _Close then
 * move the panel and fade it and the mask, and their callbacks write to the journal. The other
 * tests cover interruption, a dialog without a panel and repeated clicks.
 */
#include "engine/ui/canvas_group.h"
#include "shell/kit/kit.h"
#include "shell/ui/dialog_show.h"
#include "shell/ui/tween_mgr.h"
#include "shell_fixture.h"

namespace shell {
namespace {

struct DialogTest : ShellTest {
  template <class T = DialogBase>
  T* Make(bool withPanel = true) {
    engine::SceneObject* root = game->CreateObject("Dialog");
    panel = withPanel ? kit::Node(root, "Panel", {30, 50, 400, 400}) : nullptr;
    T* dialog = root->AddComponent<T>(panel);
    layers->LoadContent(LayerEnum::Popup, dialog);
    return dialog;
  }

  struct Sample {
    float y, alpha, mask;
  };
  // One sample each 0.05 s.
  void ExpectTimeline(const DialogBase& dialog, std::initializer_list<Sample> samples) {
    for (const Sample& sample : samples) {
      SCOPED_TRACE(sample.y);
      const auto* group = panel->GetComponent<engine::CanvasGroup>();
      EXPECT_EQ(panel->GetTransform().LocalPosition().x, 30);
      EXPECT_NEAR(panel->GetTransform().LocalPosition().y, sample.y, 0.01);
      EXPECT_NEAR(group->Alpha(), sample.alpha, 0.001);
      EXPECT_NEAR(dialog.imgMask->Alpha(), sample.mask, 0.001);
      EXPECT_FALSE(group->Interactable());
      EXPECT_TRUE(journal.empty());
      // The step is a hair over 0.05 s, so that rounding cannot leave the sixth frame short of the
      // end at 0.3 s.
      game.Frames(1, 0.0500001);
    }
  }

  engine::SceneObject* panel = nullptr;
};

TEST_F(DialogTest, EntryAndExitTimelines) {
  // A handle, because the dialog is gone after closing and a plain pointer would dangle at the
  // last check.
  const engine::Handle<DialogBase> dialog = Make();
  dialog->_Open(Note("opened"));
  // The panel moves from 250 to 40 in 0.2 s and settles at 50 in another 0.1 s, each part slowing
  // down. After 0.05 s a quarter of the first part is over: 1 - 0.75 * 0.75 = 0.4375, so y is 250
  // - 210 * 0.4375 = 158.125.
  ExpectTimeline(*dialog, {{250, 0, 0},
                           {158.125f, 0.4375f, 0.2872f},
                           {92.5f, 0.75f, 0.5222f},
                           {53.125f, 0.9375f, 0.705f},
                           {40, 1, 0.8356f},
                           {47.5f, 1, 0.9139f}});
  EXPECT_EQ(TakeJournal(), Lines{"opened"});
  EXPECT_TRUE(panel->GetComponent<engine::CanvasGroup>()->Interactable());

  // The callback may run only once the layer is hidden.
  dialog->_Close([&] { journal.push_back(layers->IsLayerVisible(LayerEnum::Popup) ? "too early" : "closed"); });
  ExpectTimeline(*dialog, {{50, 1, 0.94f},
                           {42.5f, 1, 0.6528f},
                           {40, 1, 0.4178f},
                           {131.875f, 0.5625f, 0.235f},
                           {197.5f, 0.25f, 0.1044f},
                           {236.875f, 0.0625f, 0.0261f}});
  EXPECT_EQ(journal, Lines{"closed"});
  EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, InterruptedAnimationsDropTheirCallbacks) {
  DialogBase* dialog = Make();
  dialog->_Open(Note("first"));
  game.Seconds(0.2);
  dialog->_Open(Note("second"));
  EXPECT_EQ(panel->GetTransform().LocalPosition().y, 250);
  game.Seconds(0.4);
  dialog->_Close(Note("closed"));
  game.Seconds(0.2);
  // Close ends the running exit at once, and its callback is lost with it.
  dialog->Close();
  game.Seconds(0.4);
  EXPECT_EQ(journal, Lines{"second"});
}

TEST_F(DialogTest, WithoutAPanelTheCallbacksRunAtOnce) {
  DialogBase* dialog = Make(false);
  dialog->_Open(Note("opened"));
  dialog->_Close(Note("closed"));
  EXPECT_EQ(journal, (Lines{"opened", "closed"}));
  EXPECT_FALSE(layers->IsLayerVisible(LayerEnum::Popup));
}

TEST_F(DialogTest, AFrameOpensItselfAndClosesOnceByItsButton) {
  auto* dialog = Make<DialogShow>();
  dialog->func_callback_close = Note("closed");
  kit::Button(panel, "Close", "", {})->onClick.AddListener(dialog, &DialogShow::ClickClose);
  game.Frames(1);
  testing_support::Click("Panel/Close");  // still sliding in
  // Had the early click worked, the dialog would be closed after this second.
  game.Seconds(1);
  ASSERT_TRUE(journal.empty());
  testing_support::Click("Panel/Close");
  testing_support::Click("Panel/Close");
  game.Seconds(0.3);
  EXPECT_EQ(journal, Lines{"closed"});
}

TEST_F(DialogTest, AWholeNumberCountReportsEachValueOnce) {
  std::vector<int> counted, still;
  TweenMgr::NumberTo(1, 3, 0, [&](int n) { counted.push_back(n); });
  // Equal ends still report their value once.
  TweenMgr::NumberTo(1, 0, 0, [&](int n) { still.push_back(n); });
  game.Seconds(1.1);
  EXPECT_THAT(counted, testing::ElementsAre(3, 2, 1, 0));
  EXPECT_THAT(still, testing::ElementsAre(0));
}

}  // namespace
}  // namespace shell
