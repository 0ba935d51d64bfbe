/*
 * Builds the node tree of the failure dialog and collects the nodes that change later in
 * FailureControl::Parts. BuildFailureDialog makes the frame and a clipped window, lets the helpers
 * add the reason panel, the revive offer and the streak tip, and then creates the components. The
 * order matters at the end: DialogShow has to exist before FailureControl receives the parts, and
 * the click listeners need the finished control.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "screens/levelend/failure_control.h"
#include "screens/levelend/failure_info_root.h"
#include "screens/levelend/level_end_templates.h"
#include "shell/kit/kit.h"
#include "shell/widgets/log_event_button_click.h"

namespace screens {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

// Rows hang from the top of the background, which loses its last row when there is no video revive.
constexpr auto kTop = kit::Alignment::Top;
// Also the step between the two revive buttons: gold sits at -570, video at -570 - 130 = -700.
constexpr float kRowHeight = 130;

// Both pictures share one place and so do both remarks, because FailureInfoRoot::OnStarted
// activates one of each pair and deactivates the other. The texts without a key start empty and
// are filled there too.
SceneObject* BuildReasonPanel(SceneObject& window) {
  SceneObject* panel = kit::Node(window, "Reason", {0, 0, 530, 300});
  FailureInfoRoot::Parts parts;
  const kit::Place picture{-160, 55, 150, 150};
  parts.outTimeObject = &kit::Picture(panel, "OutOfTime", Icon::Clock, picture)->Object();
  parts.collectFullObject = &kit::Picture(panel, "OutOfSpace", Icon::HeartBroken, picture)->Object();
  parts.failReasonText = kit::Label(panel, "Text", "", {85, 55, 320, 130}, {50, kit::kAlert});
  parts.progress = kit::ProgressBar(panel, "Progress", {0, -55, 450, 44});
  parts.progressText = kit::Label(panel, "Count", "", {0, -55, 300, 44}, kit::Outlined(28));
  const kit::Place remark{0, -112, 480, 50};
  parts.noSeatsLeftRoot = &kit::Caption(panel, "ManyLeft", "Language2113", remark, {30})->Object();
  parts.completedNeedCountText = kit::Label(panel, "FewLeft", "", remark, {30});
  // The root is the label's own object, so switching it off hides the count with it.
  parts.leftPackRoot = &parts.completedNeedCountText->Object();
  panel->AddComponent<FailureInfoRoot>(std::move(parts));
  return panel;
}

// Adds the extra time, the gold button and the video button to the background and stores in
// `parts` what the control must reach. Prices, counts and the countdown stay empty here.
void BuildOffer(SceneObject& bg, FailureControl::Parts& parts) {
  kit::Picture(bg, "TimeIcon", Icon::ExtraTime, {-95, -445, 100, 100, kTop});
  parts.addTimes = kit::Label(bg, "AddTimes", "", {60, -445, 200, 90, kTop},
                              kit::Outlined(64, kit::kGold, kit::ShadesOf(Tone::Orange).dark));

  parts.goldRevive = kit::Button(bg, "GoldRevive", "Language2104", {0, -570, 460, 112, kTop});
  parts.goldRevive->Object().AddComponent<shell::LogEventButtonClick>(shell::LogEventButtonClick::kButtonClick,
                                                                      "FailureGoldRevive");
  // The caption moves left and is narrowed to 220, which leaves the right side of the button to
  // the coin and the price.
  shell::TransformExtend::SetAnchorPosX(kit::TextOf(parts.goldRevive), -95);
  kit::TextOf(parts.goldRevive)->RT().SetSize({220, 80});
  kit::Picture(parts.goldRevive, "Coin", Icon::Coin, {60, 5, 64, 64});
  parts.goldNumber = kit::Label(parts.goldRevive, "Price", "", {152, 5, 112, 70},
                                kit::Outlined(44, kit::kWhite, kit::ShadesOf(Tone::Green).dark));
  // Starts invisible; the ShowAdButton clip fades it in between 0.3 and 0.7 seconds. Without the
  // CanvasGroup the clip would have no alpha to drive.
  parts.goldRevive->Object().AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  parts.adBtn =
      kit::Button(bg, "AdRevive", Icon::Video, "Language809", {0, -570 - kRowHeight, 460, 112, kTop}, Tone::Orange);
  parts.adNumTex = kit::Badge(parts.adBtn, "Left", {218, 44, 52, 52});
  auto* countdown = kit::Panel(parts.adBtn, "Countdown", kit::Skin::Pill, {0, -56, 190, 42}, kit::kNavy);
  parts.countdownTex = kit::Label(countdown, "Text", "", {0, 0, 170, 40}, {26, kit::kWhite});
  // The pill is handed over rather than the text, so that background and countdown can be shown or
  // hidden together.
  parts.adTimeLeftRoot = &countdown->Object();

  parts.dialogAnimator = bg.AddComponent<engine::Animator>();
  // The clip finds its targets by node name, so "GoldRevive" and "AdRevive" must match the names
  // given to the buttons above. The video button grows from nothing between 0.6 and 0.95 seconds,
  // starting before the gold one is fully visible.
  parts.dialogAnimator->AddState(
      engine::AnimationClip("ShowAdButton")
          .Animate("GoldRevive", Animated::Alpha, {{0.3f, 0}, {0.7f, 1}})
          .Animate("AdRevive", Animated::Scale, {{0.6f, 0}, {0.95f, 1, engine::Ease::OutBack}}));
}

SceneObject* BuildStreakTip(SceneObject& bg) {
  auto* tip = kit::Panel(bg, "StreakTip", kit::Skin::Bubble, {0, 120, 600, 84, kTop});
  kit::Picture(tip, "Icon", Icon::Flame, {-250, 4, 70, 70});
  kit::Caption(tip, "Text", "Language2112", {35, 0, 490, 64}, {30});
  return &tip->Object();
}

}  // namespace

// The root must be fresh, since everything is added to it without looking for existing nodes.
void BuildFailureDialog(SceneObject& root) {
  kit::Stretch(root);
  SceneObject* panel = kit::Cover(root, "Panel");
  const kit::Frame frame = kit::DialogFrame(panel, "Language2102", {620, 810}, Tone::Red);
  shell::TransformExtend::SetAnchorPosY(frame.panel, 31);

  FailureControl::Parts parts;
  parts.bg = frame.panel;
  // The reason and the activity panels share this window, and the mask cuts off whatever reaches
  // beyond its 530 by 300.
  SceneObject& window = kit::Panel(frame.panel, "Window", kit::Skin::Well, {0, -230, 530, 300, kTop})->Object();
  window.AddComponent<engine::RectMask>();
  parts.outTimeRoot = BuildReasonPanel(window);
  parts.activityPanels = ActivityLossPanels::Build(window);
  BuildOffer(*frame.panel, parts);
  parts.victoriesActivityTipObj = BuildStreakTip(*frame.panel);
  parts.free = kit::Node(panel, "FreeGold", {0, -460, 460, kRowHeight});
  parts.maskObject = &kit::TouchArea(root, "OpeningMask")->Object();
  parts.pDialog = root.AddComponent<shell::DialogShow>(panel, kLevelEndMaskAlpha);
  parts.pDialog->closeBtn = frame.close;

  // The parts are passed without a move because the lines below still read the buttons from them.
  auto* control = root.AddComponent<FailureControl>(parts);
  frame.close->onClick.AddListener(control, &FailureControl::CloseClick);
  parts.goldRevive->onClick.AddListener(control, &FailureControl::ClickGoldRevive);
  parts.adBtn->onClick.AddListener(control, &FailureControl::ClickAdRevive);
}

}  // namespace screens
