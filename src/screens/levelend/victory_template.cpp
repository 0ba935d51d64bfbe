/*
 * Builds the victory dialog as a node tree and hands its pieces to VictoryControl, which drives
 * them from then on. BuildVictoryDialog works from back to front: confetti, panel, title frame,
 * stars, progress strip, video rows and buttons, with a touch mask last. The helpers write what
 * they create into one shared Parts, so they must run before it is moved into the control. The
 * click listeners come after that, since they need the control to exist.
 */
#include "engine/particles/particles.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_mask.h"
#include "play/flow/game_manager.h"
#include "screens/levelend/level_end_templates.h"
#include "screens/levelend/panel_carousel.h"
#include "screens/levelend/victory_control.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/widgets/log_event_button_click.h"

namespace screens {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::Ease;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

// The stars hang from the top of the background and the ways on stand on its bottom; the video's rows lie between.
constexpr auto kTop = kit::Alignment::Top, kBottom = kit::Alignment::Bottom;
// The video's rows hang 560 and 700 below the top, while the buttons stand 106 above the bottom.
// At 940 that puts the buttons 834 below the top, under both rows; at 700 it is 594, so the rows
// must be hidden at the plain height.
constexpr float kPlainHeight = 700, kVideoHeight = 940;

// The burst of 40 and 30 a second for 2 seconds make about 100 pieces, the last gone after some 6
// seconds. The node is only 10 wide; shapeScale spreads the pieces over 720.
void BuildConfetti(SceneObject& root) {
  const auto base = [](Tone tone) { return kit::ShadesOf(tone).base; };
  engine::AddUiParticles(
      *kit::Node(root, "Confetti", {0, 20, 10, 10, kTop}),
      {.burst = 40,
       .rate = 30,
       .duration = 2,
       .lifetime = {2.5f, 4},
       .speed = {100, 600},
       .direction = -90,
       .spread = 70,
       .shapeScale = {720, 10, 0},
       .gravity = 300,
       .drag = 1,
       .spin = {-300, 300},
       .picture = engine::ParticlePicture::Confetti,
       .size = {16, 30},
       .colors = {base(Tone::Yellow), base(Tone::Red), base(Tone::Blue), base(Tone::Green), base(Tone::Purple)}});
}

void BuildStars(SceneObject& bg, VictoryControl::Parts& parts) {
  auto* rays = kit::Picture(bg, "Rays", Icon::Rays, {0, -215, 380, 380, kTop}, kit::kGold.WithAlpha(0.6f));
  rays->Object().SetAsFirstSibling();  // behind the title's banner, which they reach as they turn
  // A full turn ends on the angle it began with, so the endless loop has no visible jump, and the
  // linear ease keeps the speed even across the seam.
  engine::tween::LocalRotate(&rays->Object(), {0, 0, -360}, 14, engine::tween::RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  kit::Picture(bg, "LeftStar", Icon::Star, {-160, -215, 130, 130, kTop});
  kit::Picture(bg, "RightStar", Icon::Star, {160, -215, 130, 130, kTop});
  kit::Picture(bg, "Star", Icon::Star, {0, -185, 210, 210, kTop});
  auto* plate = kit::Panel(bg, "Stars", kit::Skin::Pill, {0, -340, 250, 76, kTop}, kit::kNavy);
  kit::Picture(plate, "Icon", Icon::Star, {-100, 2, 84, 84});
  parts.starTex = kit::Label(plate, "Text", "", {25, 0, 160, 70}, {50, kit::kWhite});
  parts.spStar = std::make_shared<engine::Template>("FlyingStar", [](SceneObject& star) {
    // Stars in flight must not catch taps meant for the buttons under them.
    star.AddComponent<engine::Image>(kit::SpriteOf(Icon::Star))->SetRaycastTarget(false);
  });

  // Grows a node from nothing to full size in 0.35 seconds, overshooting a little at the end.
  // pop(0.2f) runs from 0.2 to 0.55, the same span as the left star's turn from 90 to 18 degrees.
  const auto pop = [](float at) { return std::vector<engine::Keyframe>{{at, 0}, {at + 0.35f, 1, Ease::OutBack}}; };
  parts.animatorShowDialog = bg.AddComponent<engine::Animator>();
  // The clip finds its targets by node name under the background, so renaming a node above breaks
  // its track. The last track, the star plate's, ends at 1.25 seconds. Rays is only scaled here,
  // which leaves its rotation to the tween.
  parts.animatorShowDialog->AddState(engine::AnimationClip("Victory_show")
                                         .Animate("LeftStar", Animated::Scale, pop(0.2f))
                                         .Animate("LeftStar", Animated::RotationZ, {{0.2f, 90}, {0.55f, 18}})
                                         .Animate("RightStar", Animated::Scale, pop(0.4f))
                                         .Animate("RightStar", Animated::RotationZ, {{0.4f, -90}, {0.75f, -18}})
                                         .Animate("Star", Animated::Scale, pop(0.65f))
                                         .Animate("Rays", Animated::Scale, pop(0.65f))
                                         .Animate("Stars", Animated::Scale, pop(0.9f)));
}

void BuildProgressStrip(SceneObject& bg, VictoryControl::Parts& parts) {
  auto* strip = kit::Panel(bg, "Strip", kit::Skin::Well, {0, -450, 520, 100, kTop});
  // Both contents share this strip and the road starts off stage, so the mask has to cut off
  // whatever lies outside the 520 by 100 window.
  strip->Object().AddComponent<engine::RectMask>();
  parts.boxContentTf = kit::Node(strip, "BoxContent", {0, 0, 520, 100});
  parts.roadToRichContentTf = kit::Node(strip, "RoadToRiches", {PanelCarousel::kOffStage, 0, 520, 100});
  kit::Picture(parts.boxContentTf, "Trophy", Icon::Trophy, {-195, 0, 76, 76});
  shell::LanguageExtend::SetLKey(kit::Label(parts.boxContentTf, "Level", "", {0, 20, 280, 50}, {40}), "Language29",
                                 play::GameManager::Instance().CurrentLevel());
  AddUnlockProgress(*kit::Node(parts.boxContentTf, "UnlockProgress", {0, -26, 260, 30}));
  parts.pigSlot = kit::Node(parts.boxContentTf, "PigBank", {200, 0, 110, 100});
}

}  // namespace

void BuildVictoryDialog(SceneObject& root) {
  kit::Stretch(root);
  // Made before the panel, so the confetti is drawn behind it.
  BuildConfetti(root);
  SceneObject* panel = kit::Cover(root, "Panel");
  VictoryControl::Parts parts;
  parts.dialogRoot = kit::Cover(panel, "DialogRoot");
  const kit::Frame frame = kit::DialogFrame(parts.dialogRoot, "Language2100", {620, kVideoHeight}, Tone::Green);
  shell::TransformExtend::Hide(frame.close);
  SceneObject& bg = *frame.panel;
  // With the pivot on the top edge, a new height moves only the bottom: the top stays at 545 while
  // the bottom goes from -395 at 940 to -155 at 700.
  bg.Rect()->SetPivot({0.5f, 1});
  bg.Rect()->SetAnchoredPosition({0, 545});
  parts.bg = &bg;
  parts.plainBgHeight = kPlainHeight;
  BuildStars(bg, parts);
  BuildProgressStrip(bg, parts);
  parts.battlePassLevelTitle = kit::Node(bg, "BattlePassLevelUp", {0, 100, 600, 80, kTop});
  // Anchored to the bottom edge and placed below it, so the banner follows the background when its
  // height changes.
  parts.bannerSlot = kit::Node(bg, "OfferBanner", {0, -100, 620, 170, kBottom});
  parts.turntableSlot = kit::Node(bg, "TurntableProgress", {-250, -60, 100, 100, kTop});

  parts.adsCrl = economy::LeftRightMoveAdsCtl::Build(*kit::Node(bg, "Multiplier", {0, -560, 520, 80, kTop}));
  auto* video = kit::Button(bg, "Multiply", Icon::Video, "", {0, -700, 480, 116, kTop}, Tone::Orange);
  kit::Picture(video, "Star", Icon::Star, {165, 5, 72, 72});
  parts.adBtn = &video->Object();
  parts.adMultipleTex = kit::TextOf(video);

  auto* home = kit::IconButton(bg, "Home", Icon::Home, {-200, 106, 100, 100, kBottom});
  auto* next = kit::Button(bg, "Next", "Language2101", {65, 106, 380, 116, kBottom});
  // Stands on the same spot as the larger button, so only one of the two should be active at a
  // time. Both share the click handler and the logged name.
  auto* smallNext = kit::Button(bg, "SmallNext", "Language2101", {65, 106, 350, 96, kBottom});
  parts.hasBgNextBtn = &next->Object();
  for (auto* button : {next, smallNext})
    button->Object().AddComponent<shell::LogEventButtonClick>(shell::LogEventButtonClick::kButtonClick, "VictoryNext");
  parts.noBgNextBtn = &smallNext->Object();
  // Added to the root after the panel, so it lies over the whole dialog and takes the touches
  // until HideAnimationMask switches it off.
  parts.animationMask = &kit::TouchArea(root, "AnimationMask")->Object();
  parts.pDialog = root.AddComponent<shell::DialogShow>(panel, kLevelEndMaskAlpha);
  parts.pDialog->bStartOpen = false;

  // Parts is emptied by this move; the listeners below therefore use the local button pointers.
  auto* control = root.AddComponent<VictoryControl>(std::move(parts));
  home->onClick.AddListener(control, &VictoryControl::ClickHome);
  video->onClick.AddListener(control, &VictoryControl::ClickAdBtn);
  for (shell::MButton* button : {next, smallNext}) button->onClick.AddListener(control, &VictoryControl::ClickBtnNext);
}

}  // namespace screens
