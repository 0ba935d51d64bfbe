/*
 * Builds the HUD of a running level as a tree of scene objects and registers the builders under
 * their template paths. BuildGamePlayLayer hands one GamePlayLayer::Nodes through the helpers,
 * which create their part of the tree and store in it the pointers that others need. Later steps
 * read what earlier ones stored, so the order of calls matters: the guides need the prop buttons,
 * and the revive controller and the effects need the clock. The filled struct goes to the
 * GamePlayLayer component at the very end.
 */
#include "play/hud/hud_templates.h"

#include "engine/animation/animator.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "play/effects/effect_templates.h"
#include "play/flow/revive_get_prop_controller.h"
#include "play/flow/touch_input_reader.h"
#include "play/guides/guide_controller.h"
#include "play/guides/prop_guid_controller.h"
#include "play/hud/game_play_layer.h"
#include "play/hud/star_collect_layer.h"
#include "play/ports/ads_port.h"
#include "play/props/ui_props_item.h"
#include "shell/kit/kit.h"
#include "shell/widgets/log_event_button_click.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Alignment;
using engine::Animated;
using engine::AnimationClip;
using engine::Color;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

// Heights of the rows, from the top and from the bottom of the screen. The prop buttons, free pills and all, stand
// clear of the banner ad's strip.
constexpr float kFirstRow = -56;
constexpr float kSecondRow = -128;
constexpr float kComboRow = -182;
constexpr float kBannerGap = 10;
// Sums to 70 plus the reach of a prop item below its origin. The play area's bottom inset derives
// from this value, so a change of the banner's height moves the buttons and the shelves' frame
// together.
constexpr float kPropRow = kBannerHeight + kBannerGap + UIPropsItem::kReachBelow;
// The space the shelves are framed in: below the rows of the top, the special reward's gold among them, and above
// the prop buttons with their counts.
constexpr engine::Insets kPlayArea{10, 10, 238, kPropRow + 100};

// Returns the label inside the badge, not the badge; a caller reaches the picture through the
// label's parent. The text starts empty.
engine::Text* AddLevelBadge(SceneObject& bar, std::string name, Tone tone) {
  auto* badge =
      kit::Picture(bar, std::move(name), kit::ButtonSprite(tone), {104, kFirstRow, 172, 72, Alignment::TopLeft});
  return kit::Label(badge, "Text", "", {0, 3, 140, 52}, kit::Outlined(36, kit::kWhite, kit::ShadesOf(tone).dark));
}

void AddTopBar(SceneObject& root, GamePlayLayer::Nodes& nodes) {
  SceneObject& bar = *kit::Cover(root, "Top");
  nodes.levelText = AddLevelBadge(bar, "Level", Tone::Blue);
  // Has the same rectangle as the blue badge, since AddLevelBadge fixes it, so the two would
  // overlap if both were shown.
  nodes.hardLevelText = AddLevelBadge(bar, "HardLevel", Tone::Purple);
  // Hangs the flame on the purple badge rather than on the bar, so that it shows and hides with
  // that badge.
  kit::Picture(nodes.hardLevelText->Object().Parent(), "Flame", Icon::Flame, {84, 20, 48, 48});
  nodes.timerText = kit::Counter(bar, "Clock", Icon::Clock, {10, kFirstRow, 200, 66, Alignment::Top});
  nodes.stopButton = kit::IconButton(bar, "Stop", Icon::Pause, {-58, kFirstRow, 82, 82, Alignment::TopRight});
  nodes.stopButton->Object().AddComponent<shell::LogEventButtonClick>(shell::LogEventButtonClick::kButtonClick,
                                                                      "LevelPause");

  engine::Text* stars = kit::Counter(bar, "Stars", Icon::Star, {112, kSecondRow, 150, 46, Alignment::TopLeft});
  // The path relies on the counter's name here and on the child name "Icon" inside it. The result
  // is dereferenced unchecked, so renaming either breaks the build of the HUD; "GoldBlock/Icon"
  // below depends on names in the same way.
  nodes.starIcon = bar.Find("Stars/Icon")->GetComponent<engine::Image>();
  nodes.gameStageProgress = AddStageProgress(root, *kit::Node(bar, "Stages", {0, kSecondRow, 320, 40, Alignment::Top}));

  nodes.goldBlockCount = kit::Counter(bar, "GoldBlock", Icon::Coins, {-92, kSecondRow, 144, 46, Alignment::TopRight});
  nodes.goldBlockEndPosition = bar.Find("GoldBlock/Icon");
  nodes.goldBlockAnimation = nodes.goldBlockEndPosition->AddComponent<engine::Animator>();
  // A short pulse: the icon swells to 1.35 times its size in 0.1 s and is back at 1 after 0.3 s.
  nodes.goldBlockAnimation->AddState(
      AnimationClip("goldblock_ani").Animate("", Animated::Scale, {{0, 1}, {0.1f, 1.35f}, {0.3f, 1}}));

  nodes.comboProgressBar = kit::ProgressBar(bar, "Combo", {0, kComboRow, 260, 36, Alignment::Top}, Tone::Orange);
  nodes.comboText = kit::Label(bar, "ComboText", "", {0, kComboRow, 260, 44, Alignment::Top}, kit::Outlined(26));

  // Only a recipe at this point: StarCollectLayer instantiates it when its pool has no spare star.
  engine::Template star("Star", [](SceneObject& node) {
    kit::Picture(node, "Glow", Icon::Glow, {0, 0, 110, 110}, kit::kGold.WithAlpha(0.7f));
    kit::Picture(node, "Icon", Icon::Star, {0, 0, 58, 58});
  });
  // The layer writes to the same text as the "Stars" counter above. Its 0.5 s replaces the
  // constructor's default of 0.3 s; with the random spread a flight that names no duration lasts
  // 0.4 to 0.6 s.
  nodes.starCollectLayer =
      kit::Cover(root, "StarLayer")->AddComponent<StarCollectLayer>(stars, std::move(star), engine::Ease::InSine, 0.5f);
}

void AddBottomBar(SceneObject& root, GamePlayLayer::Nodes& nodes) {
  SceneObject& bar = *kit::Node(root, "Props", {0, kPropRow, 720, 180, Alignment::Bottom});
  // The prop item and its button sit on one object. Nodes keeps the button, and AddGuides goes
  // back from it to the UIPropsItem.
  const auto addProp = [&](data::PropID id, float x) {
    return UIPropsItem::Build(bar, id, x, 0)->Object().GetComponent<shell::MButton>();
  };
  nodes.hintProp = addProp(data::PropID::Hint, -100);
  nodes.freezeProp = addProp(data::PropID::Freeze, 100);
  nodes.adsBtn = kit::AsButton(kit::Picture(bar, "NoAds", Icon::AdFree, {286, 0, 96, 96}));
}

// Veils the board while a revive deals it again.
SceneObject* AddReviveVeil(SceneObject& root) {
  // Made as a touch area rather than a plain picture, with the navy tint as its colour.
  SceneObject& veil = kit::TouchArea(root, "Revive", kit::kNavy.WithAlpha(0.45f))->Object();
  kit::Picture(veil, "Rays", Icon::Rays, {0, 0, 560, 560}, kit::kGold.WithAlpha(0.6f));
  kit::Picture(veil, "Icon", Icon::Refresh, {0, 0, 190, 190});
  kit::Caption(veil, "Text", "Language1410", {0, -160, 600, 70}, kit::Outlined(48));
  // One full turn in 6 s, 60 degrees a second. The end angle equals the start angle and the pace
  // is linear, so the loop shows neither a jump nor a pause.
  veil.AddComponent<engine::Animator>()->AddDefaultState(
      AnimationClip("Spin").Animate("Rays", Animated::RotationZ, {{0, 0}, {6, -360, engine::Ease::Linear}}).Loop());
  // Starts hidden; the returned pointer, kept as nodes.reviveImage, is the handle for showing it.
  veil.SetActive(false);
  return &veil;
}

// Dereferences the hint and freeze buttons, so it must run after AddBottomBar.
void AddGuides(SceneObject& root, const GamePlayLayer::Nodes& nodes) {
  SceneObject& hint = nodes.hintProp->Object();
  root.AddComponent<GuideController>(hint.GetComponent<UIPropsItem>(), hint.Find("Icon"));
  root.AddComponent<PropGuidController>(hint.GetComponent<UIPropsItem>(),
                                        nodes.freezeProp->Object().GetComponent<UIPropsItem>());
}

void BuildGamePlayLayer(SceneObject& root) {
  kit::Stretch(root);
  GamePlayLayer::Nodes nodes{};
  nodes.inputReader = kit::TouchArea(root, "Input")->Object().AddComponent<TouchInputReader>();
  // No pointer to this node is kept in Nodes; it can be found by its name,
  // GamePlayLayer::kPlayArea.
  kit::Cover(root, GamePlayLayer::kPlayArea, kPlayArea);
  AddBottomBar(root, nodes);
  // Created after the prop buttons and before the top bar. Keep that place among the siblings when
  // adding nodes, as it bears on what the veil covers.
  nodes.reviveImage = AddReviveVeil(root);
  AddTopBar(root, nodes);
  nodes.goldBlockCollectLayer = kit::Cover(root, "GoldBlockLayer");
  nodes.comboWordCreate = AddComboWords(root);
  nodes.winningStreakStartTip = kit::Cover(root, "WinningStreakStartTip");
  // Left empty here; ActivitiesPort::ShowSpecialRewardLayer is what fills it.
  nodes.specialRewardLayer = kit::Cover(root, "SpecialRewardLayer");
  nodes.userLevelBar = kit::Cover(root, "UserLevel");
  kit::Node(root, "ReviveGetProp")->AddComponent<ReviveGetPropController>(&nodes.timerText->Object());
  // Both arguments are dereferenced pointers that AddTopBar sets.
  AddHudEffects(root, nodes.timerText->Object(), *nodes.starIcon);
  AddGuides(root, nodes);
  // Added last, so that the component receives a struct in which the helpers have stored all their
  // pointers.
  root.AddComponent<GamePlayLayer>(nodes, true);
}

}  // namespace

// Passes on the builder functions themselves and builds no tree here.
void RegisterHudTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(GamePlayLayer::kPath, BuildGamePlayLayer);
  resources.RegisterTemplate(GamePlayLayer::kStageGuidePath, BuildStageInGuideDialog);
}

}  // namespace play
