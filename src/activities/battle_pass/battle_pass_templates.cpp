/*
 * Builds the battle pass's screens and widgets in code as trees of nodes, then hands the finished
 * parts to the components that run them. The full screens, the banner and the level-up strip are
 * registered under paths and instantiated by path, while the home entrance is built straight into
 * the slot it receives. List rows are built by functions passed to the scroll view, each returning
 * the row's item component. Siblings are mostly created back to front, so the order of the calls
 * is also the stacking order. A component is added after the nodes its constructor takes.
 */
#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "activities/common/place_widget.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/fill_number.h"
#include "shell/widgets/m_button.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::AnimationClip;
using engine::SceneObject;
using engine::SkeletonFigure;
using kit::Icon;
using Controller = BattlePassController;

// Each path is used twice here, once to register the builder and once to place the widget, so both
// uses must share the constant.
constexpr const char* kBanner = "Prefabs/UI/Activity/BattlePass/BattlePassActivaceBanner";
constexpr const char* kLevelUp = "Prefabs/UI/Activity/BattlePass/BattlepassItemInVictory";
// The nodes and the `height` fields of their items both use these, so a row's drawn size and its
// reported size cannot drift apart.
constexpr float kTitleHeight = kPassTitleHeight, kRowHeight = kPassRowHeight, kBottomHeight = kPassBottomHeight;

// A figure of one picture on its "Body" bone, with the pass's animations.
SkeletonFigure* Figure(SceneObject* parent, const char* name, Icon icon, const kit::Place& place,
                       engine::Color tint = kit::kWhite) {
  SceneObject* node = kit::Node(parent, name, place);
  auto* figure = node->AddComponent<SkeletonFigure>();
  // The part's name is the link to the clips below: each of them addresses "Body", so renaming it
  // here means renaming it there.
  engine::Image* body = figure->AddPart("Body", kit::SpriteOf(icon), {place.width, place.height});
  // The skins below set the same colour, so applying one replaces this tint.
  body->SetColor(tint);
  // The swing starts and ends at angle 0, so repeating the clip shows no jump.
  figure->AddAnimation(AnimationClip("idle").Animate("Body", Animated::RotationZ, {{0, 0}, {0.3f, 4}, {0.9f, -4}, {1.2f, 0}}));
  figure->AddAnimation(AnimationClip("open", 0.6f).Animate("Body", Animated::Scale, {{0, 1}, {0.2f, 0.8f}, {0.45f, 1.2f}, {0.6f, 1}}));
  // Both keys hold 12, which makes this a still, tilted pose and not a movement.
  figure->AddAnimation(AnimationClip("open-idle", 0.1f).Animate("Body", Animated::RotationZ, {{0, 12}, {0.1f, 12}}));
  // The last key is scale 0: the picture swells to 1.3 and has shrunk to nothing when the clip
  // ends.
  figure->AddAnimation(AnimationClip("unlock", 0.5f).Animate("Body", Animated::Scale, {{0, 1}, {0.15f, 1.3f}, {0.5f, 0}}));
  // This clip and the next mirror each other, opening the picture from zero width and folding it
  // back.
  figure->AddAnimation(AnimationClip("1-show", 0.4f).Animate("Body", Animated::ScaleX, {{0, 0}, {0.4f, 1}}));
  figure->AddAnimation(AnimationClip("1-out", 0.4f).Animate("Body", Animated::ScaleX, {{0, 1}, {0.4f, 0}}));
  figure->AddAnimation(AnimationClip("levelup", 1).Animate("Body", Animated::Scale, {{0, 1}, {0.5f, 1.12f}, {1, 1}}));
  // Chest skins, named in the reward table.
  for (const auto& [skin, tone] : {std::pair{"blue", kit::Tone::Blue}, {"purple", kit::Tone::Purple},
                                   {"gold", kit::Tone::Yellow}, {"red", kit::Tone::Red}})
    figure->AddSkin(skin, [body, color = kit::ShadesOf(tone).light] { body->SetColor(color); });
  return figure;
}

// Builds one half of a tier row, with the same node names for both halves. `x` is the half's
// centre: at -190 and 190 the halves cover -290 to -90 and 90 to 290, which leaves the middle 180
// units for the bars, the lock and the level.
BattlePassItem::Side BuildSide(SceneObject* row, const char* name, float x) {
  BattlePassItem::Side side;
  SceneObject* place = kit::Node(row, name, {x, 0, 200, kRowHeight - 10});
  side.place = place;
  side.tap = kit::AsButton(kit::TouchArea(place, "Tap"));
  side.box = Figure(place, "Box", Icon::Chest, {0, 22, 100, 86});
  // No reward is known while the row is built, so the picture starts without a sprite and the
  // count without text.
  side.icon = kit::Picture(place, "Icon", engine::SpritePtr{}, {0, 32, 70, 70});
  side.count = kit::Label(place, "Count", "", {0, -8, 160, 34}, kit::Outlined(26));
  side.claim = kit::Button(place, "Claim", "BattlePass.Claim", {0, -56, 160, 48});
  // The tick and the hand are kept as nodes, not as images, so they can be switched on and off
  // whole.
  side.claimed = &kit::Picture(place, "Claimed", Icon::Tick, {60, 40, 50, 50})->Object();
  side.guideMark = &kit::Picture(place, "GuideHand", Icon::Hand, {70, -80, 70, 70})->Object();
  return side;
}

// Builds a tier as two halves around a middle column. The parts are collected first and moved into
// the item in one go, so `parts` must not be read after the component is added.
BattlePassItemInBoard* BuildTierRow(SceneObject& parent) {
  SceneObject* row = kit::Node(parent, "Item", {0, 0, 640, kRowHeight});
  kit::Panel(row, "Back", kit::Skin::Card, {0, 0, 620, kRowHeight - 10});
  BattlePassItem::Parts parts;
  parts.free = BuildSide(row, "Free", -190);
  parts.paid = BuildSide(row, "Paid", 190);
  // The trophy and the paid lock are children of the paid half, so they move and hide together
  // with it.
  parts.passFigure = &kit::Picture(parts.paid.place.Get(), "Pass", Icon::Trophy, {0, 20, 100, 100}, kit::kGold)->Object();
  parts.paidLock = Figure(parts.paid.place.Get(), "PaidLock", Icon::Lock, {70, 50, 46, 46});
  // Runs from 25 below the row's top edge to 5 above its bottom edge, whereas the middle bar takes
  // the full height, so middle bars join up where two rows touch.
  parts.barTop = kit::ProgressBar(row, "BarTop", {0, -10, 26, kRowHeight - 30});
  parts.barMiddle = kit::ProgressBar(row, "BarMiddle", {0, 0, 26, kRowHeight}, kit::Tone::Blue);
  // Filling from the top makes progress run down the list, in the direction of the rising levels.
  for (engine::Image* bar : {parts.barTop.Get(), parts.barMiddle.Get()}) bar->SetFillMethod(engine::FillMethod::VerticalFromTop);
  parts.lockIcon = kit::Picture(row, "LockIcon", Icon::Lock, {0, 6, 56, 56});  // above the tier's number
  parts.lockButton = kit::AsButton(parts.lockIcon.Get());
  parts.level = kit::Label(row, "Level", "", {0, -40, 80, 36}, kit::Outlined(28));
  parts.line = Figure(row, "Line", Icon::Rays, {0, kRowHeight / 2 - 4, 600, 8}, kit::kGold);  // along its top, inside it
  parts.star = Figure(row, "Star", Icon::Star, {0, 55, 50, 50});
  auto* item = row->AddComponent<BattlePassItem>(std::move(parts));
  item->height = kRowHeight;
  return item;
}

// The caption and the pass button stand at -190 and 190, the same centres as the halves of the
// tier rows, so they head their columns.
BattlePassItemInBoard* BuildTitleRow(SceneObject& parent) {
  SceneObject* row = kit::Node(parent, "Title", {0, 0, 640, kTitleHeight});
  kit::Caption(row, "Free", "BattlePass.Free", {-190, 20, 220, 50}, kit::Outlined(32));
  shell::MButton* cost = kit::Button(row, "Cost", Icon::Trophy, "BattlePass.Pass", {190, 10, 240, 90}, kit::Tone::Orange);
  auto* item = row->AddComponent<BattlePassTitleItem>(cost);
  item->height = kTitleHeight;
  return item;
}

// Only the lock and the claim button go to the item; the panel, chest and caption stay as built.
BattlePassItemInBoard* BuildBottomRow(SceneObject& parent) {
  SceneObject* row = kit::Node(parent, "Bottom", {0, 0, 640, kBottomHeight});
  kit::Panel(row, "Back", kit::Skin::Well, {0, 0, 620, kBottomHeight - 10});
  kit::Picture(row, "Chest", Icon::Chest, {-150, 0, 130, 120}, kit::kGold);
  kit::Caption(row, "Text", "BattlePass.Ultimate", {90, 45, 360, 50}, {28, kit::kInk});
  // Created after the chest and overlapping its upper right corner, so it is drawn on top of it.
  SceneObject* lock = &kit::Picture(row, "Lock", Icon::Lock, {-110, 40, 50, 50})->Object();  // on the chest
  shell::MButton* get = kit::Button(row, "Get", "BattlePass.Claim", {90, -30, 220, 76});
  auto* item = row->AddComponent<BattlePassButtomItem>(lock, get);
  item->height = kBottomHeight;
  return item;
}

// Builds the main dialog. The panel holds the progress area, the countdown, the buy button and the
// list, while the guide's mask and the blocker hang on the root so that they can cover the whole
// dialog.
void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "BattlePass.Title", {680, 1120}, kit::Tone::Purple);
  SceneObject* panel = frame.panel;
  BattlePassDialog::Parts parts;
  parts.close = frame.close;
  SceneObject* progress = kit::Node(panel, "Progress", {0, 400, 620, 120});
  parts.progressArea = progress;
  kit::Picture(progress, "Key", Icon::Key, {-260, 10, 70, 70});
  parts.level = kit::Label(progress, "Level", "", {-260, -40, 80, 36}, kit::Outlined(28));
  parts.bar = kit::ProgressBar(progress, "Bar", {0, 10, 380, 34}, kit::Tone::Yellow);
  parts.keys = kit::Label(progress, "Keys", "", {0, 10, 200, 34}, kit::Outlined(26));
  parts.instructions = kit::IconButton(progress, "Help", Icon::Question, {260, 10, 70, 70});
  SceneObject* countdown = kit::Node(panel, "Countdown", {-150, 320, 260, 44});
  parts.countdownNode = countdown;
  kit::Picture(countdown, "Clock", Icon::Clock, {-110, 0, 40, 40});
  parts.countdown = kit::Label(countdown, "Time", "", {20, 0, 220, 40}, kit::Outlined(28));
  parts.buy = kit::Button(panel, "Buy", "BattlePass.Activate", {170, 320, 250, 70}, kit::Tone::Orange);
  // The viewport is 640 wide like the rows, which leaves 20 on each side of the 680 wide panel.
  SceneObject* view = kit::Viewport(panel, "List", {0, -120, 640, 830});
  // The recycling list works on the viewport's "Content" child. The scroll view gets the row
  // builders as functions, so no row exists yet when the dialog has been built.
  auto* list = view->AddComponent<engine::RecyclingList>(view->Find("Content"));
  parts.list = view->AddComponent<BattlePassScrollView>(
      list, BattlePassScrollView::Templates{BuildTierRow, BuildTitleRow, BuildBottomRow});
  SceneObject* mask = &kit::TouchArea(root, "GuideMask", engine::Color{0, 0, 0, 0.6f})->Object();
  mask->AddComponent<BattlePassGuidInDialog>();
  parts.guideBackground = mask;
  parts.guide = &kit::Picture(panel, "GuideHand", Icon::Hand, {250, 330, 80, 80})->Object();
  // Created after the panel and the mask on the same root, so it lies above both.
  parts.blocker = &kit::TouchArea(root, "Blocker")->Object();
  parts.fill = root.AddComponent<shell::FillNumber>();
  // Comes last because it takes over all the parts gathered above, including the number filler on
  // the same root.
  root.AddComponent<BattlePassDialog>(std::move(parts));
}

// The box does not receive its close button, so the click is connected here; the main dialog
// instead gets its button among its parts.
void BuildGuideBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "BattlePass.HelpTitle", {620, 620});
  kit::Caption(frame.panel, "Text", "BattlePass.Help", {0, 20, 540, 380}, {28, kit::kInk});
  auto* box = root.AddComponent<BattlePassGuideBox>(frame.panel);
  frame.close->onClick.AddListener(box, [box] { box->_Close(); });
}

// The buy button is made with an empty text, and the box receives that text object beside the
// button so that it can fill it in.
void BuildBuyBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "BattlePass.Title", {620, 700}, kit::Tone::Purple);
  kit::Caption(frame.panel, "Text", "BattlePass.BuyText", {0, 120, 540, 240}, {28, kit::kInk});
  kit::Picture(frame.panel, "Pass", Icon::Trophy, {0, -60, 150, 150}, kit::kGold);
  shell::MButton* buy = kit::Button(frame.panel, "Buy", "", {0, -240, 300, 100}, kit::Tone::Green);
  auto* box = root.AddComponent<BuyBattlePassBox>(frame.panel, kit::TextOf(buy), buy);
  frame.close->onClick.AddListener(box, [box] { box->_Close(); });
}

// The full-screen area is created before the bubble and so lies behind it. It reacts to the press
// itself, not to a finished click, so the tip goes away as soon as a finger lands outside.
void BuildTip(SceneObject& root) {
  kit::Stretch(root);
  shell::MButton* outside = kit::AsButton(kit::TouchArea(root, "Outside"));
  // The area has no picture of its own that a touch animation could move.
  outside->m_touchAni = false;
  // Four cells wide enough for a seven-digit count at a size that reads.
  SceneObject* bubble = &kit::Panel(root, "Bubble", kit::Skin::Bubble, {0, 0, 470, 130})->Object();
  SceneObject* word = kit::Node(bubble, "Word", {0, 0, 450, 110});
  engine::Text* text = kit::Label(word, "Text", "", {0, 0, 430, 100}, {26, kit::kInk});
  SceneObject* rewards = kit::Node(bubble, "Rewards", {0, 0, 450, 110});
  // With a spacing of 10, four cells of 102 take 438 of the 450 units; a fifth would need 550.
  rewards->AddComponent<engine::HorizontalLayoutGroup>(10.f);
  // A sibling of the rewards row and not its child, so the layout group does not reserve a place
  // for it.
  SceneObject* rewardTemplate = kit::Node(bubble, "RewardTemplate", {0, 0, 102, 110});
  auto* tip = root.AddComponent<BattlePassActivityRewardTip>(bubble, word, text, rewards, rewardTemplate);
  outside->onDown.AddListener(tip, [tip] { tip->Close(); });
}

// Lays three things across a 600 wide card: the trophy ends at -165, the text runs from -153 to 97
// and the button starts at 110. Widening one of them means moving its neighbours.
void BuildBanner(SceneObject& root) {
  kit::Stretch(root);
  kit::Panel(root, "Back", kit::Skin::Card, {0, 0, 600, 150}, kit::ShadesOf(kit::Tone::Purple).light);
  kit::Picture(root, "Pass", Icon::Trophy, {-220, 0, 110, 110}, kit::kGold);
  kit::Caption(root, "Text", "BattlePass.Banner", {-28, 0, 250, 120}, {26, kit::kInk});  // between the two
  // It buys at once, so it shows the price.
  shell::MButton* buy = kit::Button(root, "Buy", "", {200, 0, 180, 80}, kit::Tone::Orange);
  // This component must sit on the template's root: `PlaceWidgetOnce` reads it from the
  // instantiated node and later searches for it to recognise a banner already placed.
  root.AddComponent<BattlePassActivaceBanner>();
  root.AddComponent<BattlePassActivaceBannerInfo>(buy);
}

// Here too the component belongs on the root, where the placing function looks for it.
void BuildLevelUp(SceneObject& root) {
  kit::Stretch(root);
  SkeletonFigure* figure = Figure(&root, "Pass", Icon::Trophy, {-200, 0, 80, 80}, kit::kGold);
  shell::MButton* button = kit::Button(&root, "Go", "BattlePass.LevelUp", {60, 0, 380, 80}, kit::Tone::Purple);
  root.AddComponent<BattlepassItemInVictory>(figure, button);
}

}  // namespace

// The size matches the tip's reward template, so the count of four cells per bubble holds for
// these as well.
BattlePassRewardItem* BuildPassRewardItem(SceneObject& parent) {
  return BattlePassRewardItem::Build(&parent, "Reward", {0, 0, 102, 110});
}

// Adds its nodes and component to the slot on each call, without looking for an earlier entrance,
// so call it once per slot.
BattlePassActivityEntrance* BuildBattlePassEntrance(SceneObject& slot) {
  using Cell = shell::EntranceCell;
  BattlePassActivityEntrance::Parts parts;
  parts.button = kit::IconButton(slot, "Button", Icon::Ticket, Cell::kButton, kit::Tone::Purple);
  // A child of the button, so the dot follows whatever the button does.
  parts.redDot = &kit::Picture(&parts.button->Object(), "RedDot", Icon::Circle, {30, 30, 22, 22},
                               kit::ShadesOf(kit::Tone::Red).base)
                      ->Object();
  // The plate and the "Finished" caption share one place, so the end notice stands where the time
  // was.
  SceneObject* plate = &kit::Picture(slot, "Time", kit::SpriteOf(kit::Skin::Plate), Cell::kPlate)->Object();
  parts.timeNode = plate;
  parts.time =
      kit::Label(plate, "Text", "", {0, 0, Cell::kPlate.width, Cell::kPlate.height}, kit::Outlined(Cell::kLabelSize));
  parts.finished =
      &kit::Caption(slot, "Finished", "BattlePass.Ended", Cell::kPlate, kit::Outlined(Cell::kLabelSize))->Object();
  parts.guide = &kit::TouchArea(slot, "GuideMask", engine::Color{0, 0, 0, 0.6f})->Object();
  // The mask is a child of the small slot, so it is scaled up 30 times to reach far beyond it.
  parts.guide->GetTransform().SetLocalScale({30, 30, 1});
  // Towards the middle of the screen, from the column at its right edge.
  parts.arrow = &kit::Picture(slot, "Arrow", Icon::Hand, {-44, -30, 64, 64})->Object();
  // Created after the button and the plate, the mask would cover them; as first child it lies
  // behind them and the arrow.
  parts.guide->SetAsFirstSibling();
  return slot.AddComponent<BattlePassActivityEntrance>(std::move(parts));
}

// Repeated calls return the banner already in the slot; the result is null if the template yields
// no node.
BattlePassActivaceBanner* PlaceBattlePassBanner(SceneObject& slot) {
  return PlaceWidgetOnce<BattlePassActivaceBanner>(slot, kBanner);
}

BattlepassItemInVictory* PlaceBattlePassLevelUp(SceneObject& slot) {
  return PlaceWidgetOnce<BattlepassItemInVictory>(slot, kLevelUp);
}

// Adds behaviour to an existing store item without building any nodes, and a second call returns
// the same component.
BattlePassStoreItem* PlaceBattlePassStoreItem(SceneObject& storeItem) {
  return storeItem.GetOrAddComponent<BattlePassStoreItem>();
}

// Must run before any of these paths is opened or placed, since the builders are found by path
// alone.
void RegisterBattlePassTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(Controller::BattlePassDialogPath, BuildDialog);
  resources.RegisterTemplate(Controller::BattlePassGuideBoxPath, BuildGuideBox);
  resources.RegisterTemplate(Controller::BuyBattlePassBoxPath, BuildBuyBox);
  resources.RegisterTemplate(Controller::BattlePassActivityRewardTipPath, BuildTip);
  resources.RegisterTemplate(kBanner, BuildBanner);
  resources.RegisterTemplate(kLevelUp, BuildLevelUp);
}

}  // namespace activities
