// The stage bar, the banner of a passed stage and the dialog that explains stages.
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/ui/layout_group.h"
#include "play/hud/game_stage_progress.h"
#include "play/hud/hud_templates.h"
#include "shell/kit/kit.h"
#include "shell/ui/dialog_show.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::AnimationClip;
using engine::Ease;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

constexpr float kSegmentSide = 38;

// Builds one square of the stage bar. The fill and the tick carry names from GameStageProgress,
// which lets that class find them; both start hidden, as does the light.
void BuildSegment(SceneObject& root) {
  root.MakeRect();
  kit::Stretch(kit::Panel(root, "Track", kit::Skin::Plate, {}));
  engine::Image* progress = kit::Picture(root, GameStageProgress::kProgressImage, kit::BarSprite(Tone::Green), {});
  // Inset by 4 on each side, so a square of side 38 shows a fill 30 wide within its track.
  kit::Stretch(progress, {4, 4, 4, 4});
  progress->Object().SetActive(false);

  SceneObject& light = kit::Picture(root, "Light", Icon::Sparkle, {0, 0, 110, 110}, kit::kGold)->Object();
  light.SetActive(false);
  auto* flash = light.AddComponent<engine::Animator>();
  // The sparkle grows from 0.3 to 1.3 while it fades from opaque to nothing, both over 0.4 s, so
  // it ends invisible.
  flash->AddState(AnimationClip("Show")
                      .Animate("", Animated::Scale, {{0, 0.3f}, {0.4f, 1.3f, Ease::OutQuad}})
                      .Animate("", Animated::Alpha, {{0, 1}, {0.4f, 0, Ease::InQuad}}));
  // Must exist before the tick's animator, whose event handler captures this pointer.
  auto* complete = root.AddComponent<StageProgressComplete>(flash);

  SceneObject& tick = kit::Picture(root, GameStageProgress::kCompleteImage, Icon::Tick, {0, 0, 44, 44})->Object();
  tick.SetActive(false);
  auto* pop = tick.AddComponent<engine::Animator>();
  // The tick pops up in 0.3 s and raises "Light" at 0.15 s, halfway through, so the flash starts
  // while the tick is still growing. The event reaches the flash through the handler below, which
  // must be registered under the same name.
  pop->AddDefaultState(
      AnimationClip("Pop").Animate("", Animated::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}}).Event(0.15f, "Light"));
  pop->AddEventHandler("Light", complete,
                       [complete](const engine::AnimationEvent&) { complete->OnStageProgressLight(); });
}

// The banner sweeps in from the right, rests and leaves to the left.
void AddStageBanner(engine::SkeletonFigure& figure, const char* animation, const char* key, Tone tone) {
  constexpr float kAway = 1000;
  // The banner's object takes the animation's name because the clip below uses that string as the
  // path of its target. Renaming one without the other leaves the clip with nothing to move.
  auto* banner = kit::Picture(figure.Object(), animation, kit::ButtonSprite(tone), {kAway, 0, 560, 128});
  kit::Caption(banner, "Text", key, {0, 5, 500, 90}, kit::Outlined(60, kit::kWhite, kit::ShadesOf(tone).dark));
  // Arrives within 0.3 s, rests for 0.6 s and is gone at 1.2 s.
  figure.AddAnimation(AnimationClip(animation).Animate(
      animation, Animated::PositionX, {{0, kAway}, {0.3f, 0, Ease::OutBack}, {0.9f, 0}, {1.2f, -kAway, Ease::InBack}}));
}

}  // namespace

// Puts the squares and the text into `node` but the banners under `root`, and hides the banners'
// figure once both animations are added.
GameStageProgress* AddStageProgress(SceneObject& root, SceneObject& node) {
  SceneObject* segments = kit::Cover(node, "Segments");
  segments->AddComponent<engine::HorizontalLayoutGroup>(8.f);
  engine::Text* text = kit::Label(node, "Text", "", {0, 0, 130, 34}, kit::Outlined(24));

  auto* figure = kit::Node(root, "StagePass", {0, 80})->AddComponent<engine::SkeletonFigure>();
  AddStageBanner(*figure, "next", "Language1405", Tone::Blue);
  AddStageBanner(*figure, "final", "Language1406", Tone::Orange);
  figure->Object().SetActive(false);

  const engine::SpritePtr bar = kit::BarSprite(Tone::Green);
  // The four bars share one sprite and differ in width, from 280 down to 170. BuildSegment goes in
  // as a template, so no square exists yet; `segments` is the holder, whose layout group spaces
  // its children 8 apart.
  return node.AddComponent<GameStageProgress>(GameStageProgress::Parts{
      {{bar, 280}, {bar, 244}, {bar, 208}, {bar, 170}}, kSegmentSide, {"Stage", BuildSegment}, segments, figure, text});
}

// The sample row shows the three looks of a stage side by side: a tick for passed, a partly filled
// bar for current and a bare plate for coming.
void BuildStageInGuideDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language1407", {600, 600});
  auto* sample = kit::Panel(frame.panel, "Sample", kit::Skin::Well, {0, 130, 500, 140});
  kit::Picture(sample, "Passed", Icon::Tick, {-185, 0, 72, 72});
  // A fixed illustration, not real progress: 0.6 of 260 fills 156 units.
  kit::ProgressBar(sample, "Current", {0, 0, 260, 60})->SetFillAmount(0.6f);
  kit::Panel(sample, "Coming", kit::Skin::Plate, {180, 0, 60, 60});
  kit::Caption(frame.panel, "Tip", "Language1408", {0, -24, 510, 130});
  shell::MButton* ok = kit::Button(frame.panel, "Ok", "Language1409", {0, -176, 320, 104});

  auto* dialog = root.AddComponent<shell::DialogShow>(frame.panel);
  dialog->closeBtn = frame.close;
  // Both buttons end in the same ClickClose, so the dialog has one way of closing.
  for (shell::MButton* button : {ok, frame.close}) button->onClick.AddListener(dialog, &shell::DialogShow::ClickClose);
}

}  // namespace play
