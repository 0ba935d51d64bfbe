/*
 * Builds the gold-block dialog and the home screen's gold-block bar from kit widgets. Both
 * builders fill a Parts struct and move it into the component they add at the end, and the
 * components later write texts, rewards and fill amounts through it. The dialog is registered as a
 * template under its path, whereas the bar is built straight into a slot passed by the caller.
 */
#include "activities/goldblock/gold_block_templates.h"

#include "activities/goldblock/gold_block_box.h"
#include "activities/goldblock/gold_block_progress_bar.h"
#include "activities/goldblock/gold_block_tips.h"
#include "economy/props/prop_item.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/fill_number.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;

// `textSize` sets both the font and the label's height. The label hangs over the icon's lower edge
// and is wider than the icon: a cell of 80 puts it 32 below the centre with a width of 112.
economy::PropItem* RewardCell(SceneObject& parent, const kit::Place& place, float textSize) {
  SceneObject* cell = kit::Node(parent, "PropItem", place);
  engine::Image* icon = kit::Picture(cell, "Icon", Icon::Coin, {0, 0, place.width, place.height});
  engine::Text* count = kit::Label(cell, "Count", "", {0, -place.height * 0.4f, place.width * 1.4f, textSize},
                                   kit::Outlined(textSize));
  return cell->AddComponent<economy::PropItem>(icon, count);
}

void BuildBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "GoldBlockTitle", {620, 620}, kit::Tone::Orange);
  GoldBlockBox::Parts parts;
  kit::Picture(frame.panel, "Block", Icon::Coins, {0, 150, 150, 150}, kit::kGold);
  parts.description = kit::Label(frame.panel, "Description", "", {0, 40, 520, 80}, kit::Outlined(28));
  SceneObject* bar = kit::Node(frame.panel, "Progress", {-40, -50, 380, 44});
  parts.progress = kit::ProgressBar(bar, "Bar", {0, 0, 380, 44}, kit::Tone::Orange);
  parts.countText = kit::Label(bar, "Count", "", {0, 0, 380, 44}, kit::Outlined(28));
  parts.propItem = RewardCell(*frame.panel, {220, -50, 80, 80}, 26);
  // Lies exactly on the reward cell. GoldBlockBox hides it in OnCreated, which leaves the PropItem
  // visible.
  engine::Image* rewardBox = kit::Picture(frame.panel, "RewardBox", Icon::Chest, {220, -50, 80, 80});
  parts.rewardBox = kit::AsButton(rewardBox);
  parts.timeLeft = kit::Label(frame.panel, "TimeLeft", "", {0, -120, 400, 44}, kit::Outlined(28));
  parts.playButton = kit::Button(frame.panel, "Play", "Language276", {0, -220, 300, 100});
  auto* box = root.AddComponent<GoldBlockBox>(frame.panel, std::move(parts));
  box->closeBtn = frame.close;
  // The listener needs the component, so the close button is wired here after AddComponent; the
  // play button is wired by the box itself in OnCreated.
  frame.close->onClick.AddListener(box, &GoldBlockBox::ClickClose);
}

}  // namespace

// In its cell of the home screen's column: the blocks with the collected count at their corner, the row's reward
// beside them, the row's bar and the period's time below.
void BuildGoldBlockBar(SceneObject& slot) {
  using Cell = shell::EntranceCell;
  // Both places are used twice. The flying icon lands on kBlock, and the reward cell and the chest
  // share kReward, where the bar hides the chest once it has a row to show.
  constexpr kit::Place kBlock{-20, 20, 62, 62}, kReward{33, 12, 30, 30};
  GoldBlockProgressBar::Parts parts;
  engine::Image* block = kit::Picture(slot, "Block", Icon::GoldBars, kBlock);
  parts.activityDes = kit::AsButton(block);
  parts.goldCollectCount = kit::Label(slot, "Pending", "", {33, 44, 44, 22}, kit::Outlined(22, kit::kGold));
  SceneObject* bar = kit::Node(slot, "Progress", {0, -28, Cell::kPlate.width, 22});
  parts.progress = kit::ProgressBar(bar, "Bar", {0, 0, Cell::kPlate.width, 22}, kit::Tone::Orange);
  parts.countNumber = kit::Label(bar, "Count", "", {0, 0, Cell::kPlate.width, 22}, kit::Outlined(Cell::kLabelSize));
  parts.propItem = RewardCell(slot, kReward, Cell::kLabelSize);
  parts.box = kit::Picture(slot, "Box", Icon::Chest, kReward);
  parts.timeText = kit::Label(slot, "Time", "", {0, -51, Cell::kPlate.width, 22}, kit::Outlined(Cell::kLabelSize));
  // Has no place of its own in the layout: it counts between two values, and the bar turns each
  // one into text and fill.
  parts.fillNumber = slot.AddComponent<shell::FillNumber>();
  SceneObject* fly = kit::Node(slot, "FlyingBlock", {0, 0, 60, 60});
  kit::Picture(fly, "Icon", Icon::GoldBars, {0, 0, 60, 60});
  // Visible as built; the bar deactivates it in OnCreated until a flight begins.
  parts.goldBlockAnimation = fly;
  // From the level button, below and to the right of the column.
  parts.startPosition = {300, -380};
  // Taken from kBlock, so moving the block icon moves the landing point too. The positions are
  // relative to the slot, the flying node's parent.
  parts.endPosition = {kBlock.x, kBlock.y};
  // Nearly above the start, so the icon climbs first and then turns left towards the block.
  parts.bezierPosition = {260, -60};
  // The bar sits on the slot itself, and when the time runs out it deactivates the slot's parent,
  // so that parent should hold nothing that must stay visible.
  slot.AddComponent<GoldBlockProgressBar>(std::move(parts));
}

void RegisterGoldBlockTemplates() {
  // The tips have their own registration, called from here so that one call covers the activity's
  // templates.
  RegisterGoldBlockTipTemplates();
  engine::Service<engine::Resources>().RegisterTemplate(GoldBlockBox::kPath, BuildBox);
}

}  // namespace activities
