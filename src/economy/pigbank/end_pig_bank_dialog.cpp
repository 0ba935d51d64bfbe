/*
 * Plays a gain of gold into the pig bank and then closes itself. Show books the gain in the bank
 * at once and keeps the amounts before and after; the animation only moves between those two, so
 * the saved gold does not depend on it finishing. Show has to be called before OnStarted, because
 * otherwise neither the animation nor the closing alert is set up.
 */
#include "economy/pigbank/end_pig_bank_dialog.h"

#include <string>

#include "economy/pigbank/pig_bank_manager.h"
#include "economy/pigbank/pig_bank_purchases.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/time/time_manager.h"
#include "shell/audio/audio_mgr.h"
#include "shell/kit/kit.h"
#include "shell/ui/scene_mgr.h"

namespace economy {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::AnimationClip;
using engine::Ease;
using engine::SceneObject;

PigBankManager& Bank() { return PigBankManager::Instance(); }

void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language1510", {600, 560});
  // The shared frame brings a close button, which this dialog hides because it leaves by the alert
  // set in Animate.
  frame.close->Object().SetActive(false);
  EndPigBankDialog::Nodes nodes{};
  nodes.panel = frame.panel;
  SceneObject* pig = kit::Node(frame.panel, "Pig", {0, 60, 220, 220});
  kit::Picture(pig, "Body/Picture", kit::Icon::Pig, {0, 0, 220, 220});
  nodes.figureAnim = pig->AddComponent<engine::SkeletonFigure>();
  // The clips address the "Body" node by path, and Animate and PigOut play "into" and "out" by
  // name, so these strings have to be changed together.
  nodes.figureAnim->AddAnimation(
      AnimationClip("idle").Animate("Body", Animated::Scale, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}));
  nodes.figureAnim->AddAnimation(
      AnimationClip("into").Animate("Body", Animated::ScaleY, {{0, 1}, {0.15f, 0.88f}, {0.4f, 1, Ease::OutBack}}));
  nodes.figureAnim->AddAnimation(
      AnimationClip("out").Animate("Body", Animated::Scale, {{0, 1}, {0.2f, 1.15f}, {0.5f, 1}}));
  nodes.progressPigImage = kit::ProgressBar(frame.panel, "Progress", {0, -110, 440, 40}, kit::Tone::Yellow);
  // The count is a child of this node, so switching TextObj off hides the number with it.
  nodes.TextObj = kit::Node(frame.panel, "Gold", {0, -110, 420, 40});
  nodes.addPigGoldText = kit::Label(nodes.TextObj, "Text", "", {0, 0, 420, 40}, kit::Outlined(28));
  nodes.FullGoldObj = &kit::Caption(frame.panel, "Full", "Language1512", {0, -175, 420, 40}, {28})->Object();
  root.AddComponent<EndPigBankDialog>(nodes);
}

}  // namespace

EndPigBankDialog* EndPigBankDialog::Create() { return shell::SceneMgr::AddTopNode<EndPigBankDialog>(kPath); }

EndPigBankDialog* EndPigBankDialog::Show(int addGoldCount) {
  addGold_ = addGoldCount;
  // Read before the update, which overwrites the stored amount. With 950 saved, a ceiling of 1000
  // and a gain of 100, the bank ends at 1000 and the count runs from 950 to 1000, while AddGold()
  // still reports 100.
  nowPigGold_ = Bank().NowGold();
  endPigGold_ = Bank().UpdatePigBankGold(nowPigGold_ + addGold_);
  isInit_ = true;
  return this;
}

void EndPigBankDialog::OnStarted() {
  DialogBase::OnStarted();
  if (isInit_) Animate();
}

void EndPigBankDialog::Animate() {
  const int ceiling = Bank().MaxGoldReward();
  nodes_.figureAnim->Object().SetActive(true);
  nodes_.progressPigImage->Object().SetActive(true);
  nodes_.progressPigImage->SetFillAmount(PigBankFill(nowPigGold_, ceiling));
  nodes_.addPigGoldText->SetText(std::to_string(nowPigGold_));
  // Without a tier the ceiling is 0, and the first test keeps an empty bank from being shown as
  // full.
  nodes_.FullGoldObj->SetActive(ceiling > 0 && endPigGold_ >= ceiling);
  // The amounts are equal when the bank was already full or the gain was zero; there is then
  // nothing to count, and the other branch plays "out" instead.
  if (nowPigGold_ < endPigGold_) {
    nodes_.figureAnim->SetAnimation(0, "into", false);
    engine::Text* text = nodes_.addPigGoldText;
    // The tween works in floats and the cast drops fractions, so the last text is written from the
    // integer itself; a float cannot hold every whole number above 16,777,216.
    count_ = engine::tween::Value(static_cast<float>(nowPigGold_), static_cast<float>(endPigGold_), kCountSeconds,
                                  [text](float value) { text->SetText(std::to_string(static_cast<int>(value))); })
                 .SetTarget(this)
                 .OnComplete([this] { nodes_.addPigGoldText->SetText(std::to_string(endPigGold_)); });
    engine::Image* bar = nodes_.progressPigImage;
    // Shares the count's duration, so the bar and the number arrive together.
    fill_ = engine::tween::Value(PigBankFill(nowPigGold_, ceiling), PigBankFill(endPigGold_, ceiling), kCountSeconds,
                                 [bar](float fill) { bar->SetFillAmount(fill); })
                .SetTarget(this);
  } else {
    engine::SkeletonFigure* figure = nodes_.figureAnim;
    // The second "out" starts from the first one's callback and has none of its own, so the clip
    // plays twice and stops.
    figure->SetAnimation(0, "out", false, [figure] { figure->SetAnimation(0, "out", false); });
    nodes_.TextObj->SetActive(false);
  }
  auto& time = foundation::TimeManager::Instance();
  // The sounds start at 0, 0.3 and 0.6 seconds, all while the count is still running.
  for (int i = 0; i < kSounds; ++i)
    time.SetupAlert(kSoundGap * static_cast<float>(i), this,
                    [] { shell::AudioMgr::I().PlaySound("pig_bank_gold_in"); });
  // Closing at 1.8 seconds leaves the final amount on view for 0.6 seconds after the 1.2-second
  // count.
  time.SetupAlert(kCloseSeconds, this, [this] { _Close(); });
}

void EndPigBankDialog::PigOut() {
  nodes_.TextObj->SetActive(false);
  nodes_.figureAnim->SetAnimation(0, "out", false);
}

void EndPigBankDialog::OnDestroyed() {
  // The tweens write to the text and the bar through raw pointers, so they are stopped before the
  // dialog is torn down.
  count_.Kill();
  fill_.Kill();
  DialogBase::OnDestroyed();
  // The callback is moved out before it runs, so it cannot run twice from here, and it may set
  // CloseCall again without destroying itself in mid-call.
  if (const auto call = std::exchange(CloseCall, nullptr)) call();
}

void RegisterEndPigBankDialogTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(EndPigBankDialog::kPath, BuildDialog);
}

}  // namespace economy
