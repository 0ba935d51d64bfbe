/*
 * Builds the node trees of the rewards dialog and the rewards tip, and registers them together
 * with the chests. BuildDialog gathers the nodes in a struct that the dialog component receives
 * last, so the struct must be complete by then. The dialog finds rows, cells and the chest's light
 * by child index, which makes the order of creation part of the contract.
 */
#include "economy/rewards/reward_templates.h"

#include "economy/rewards/chest_figures.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_layout.h"
#include "economy/rewards/rewards_dialog.h"
#include "economy/rewards/rewards_tip.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

using engine::SceneObject;
using shell::TransformExtend;
namespace kit = shell::kit;
namespace tween = engine::tween;

constexpr float kItemsY = 40;
constexpr float kItemsHeight = 380;

void AddTurningRays(SceneObject* parent, float size, float alpha) {
  auto* rays = kit::Picture(parent, "Rays", kit::Icon::Rays, {0, 0, size, size}, kit::kGold.WithAlpha(alpha));
  // One full turn takes 24 seconds; the linear ease keeps the speed even where one loop meets the
  // next.
  tween::LocalRotate(&rays->Object(), {0, 0, -360}, 24, tween::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

void AddItems(SceneObject& root, RewardsDialog::Nodes& nodes) {
  nodes.propRoot = kit::Node(root, "PropRoot", {0, kItemsY, 700, kItemsHeight});
  nodes.propTitle = kit::Node(nodes.propRoot, "PropTitle");
  AddTurningRays(nodes.propTitle, 820, 0.3f);
  kit::Caption(nodes.propTitle, "Text", "Language503", {0, 290, 620, 100}, kit::Outlined(72, kit::kGold, kit::kInk));
  nodes.allPos = kit::Node(nodes.propRoot, "AllPos");
  // The order matches RewardSlot::row: index 0 is the middle row, 1 lies 88 above it and 2 lies 88
  // below.
  for (const float y : {0.f, 88.f, -88.f}) kit::Node(nodes.allPos, "Row", {0, y});
  nodes.allItem = kit::Node(nodes.propRoot, "AllItem");
  // There are as many cells as RewardSlots can give slots. They wait hidden at scale 0 until the
  // dialog moves them out and grows them.
  for (int i = 0; i < kMaxShownRewards; ++i) {
    RewardItem* cell = RewardItem::Build(*nodes.allItem, "Item" + std::to_string(i));
    TransformExtend::SetScale(cell, 0);
    TransformExtend::Hide(cell);
  }
}

void BuildDialog(SceneObject& root) {
  kit::Stretch(root);
  RewardsDialog::Nodes nodes{};
  AddItems(root, nodes);
  nodes.propChestRoot = kit::Node(root, "ChestRoot", {0, kItemsHeight / 2});
  // Must stay the first child of ChestRoot: the dialog lights it through Child(0), and the chest
  // itself is added later.
  SceneObject* light = kit::Node(nodes.propChestRoot, "Light", {0, 60});
  AddTurningRays(light, 720, 0.8f);
  light->SetActive(false);
  nodes.title = &kit::Caption(root, "Title", "Language1300", {0, 430, 620, 70}, kit::Outlined(46))->Object();
  nodes.title->SetActive(false);
  nodes.receiveBtn = kit::Button(root, "Receive", "Language277", {0, -290, 340, 108});
  // This pair shares its area with "Receive", because the dialog shows either the pair or the
  // single button.
  nodes.adBtn = kit::Button(root, "Double", kit::Icon::Video, "Language1301", {0, -280, 400, 108}, kit::Tone::Orange);
  nodes.adRecriveBtn = kit::Button(root, "ReceiveOnce", "Language277", {0, -402, 280, 88}, kit::Tone::Blue);
  root.AddComponent<RewardsDialog>(nodes);
}

}  // namespace

void BuildRewardsTip(SceneObject& root) {
  kit::Stretch(root);
  // Made before the bubble so that it lies behind it; a tap beside the bubble closes the tip.
  shell::MButton* outside = kit::AsButton(kit::TouchArea(root, "Outside"));
  outside->m_touchAni = false;
  SceneObject* tips = kit::Node(root, "Tips");
  // The width of 0 is a placeholder that the row's fitWidth replaces. The height is one cell of
  // 150 plus the padding of 20 above and below.
  SceneObject& bubble = kit::Panel(tips, "Rewards", kit::Skin::Bubble, {0, 110, 0, RewardItem::kSize + 40})->Object();
  TransformExtend::SetScale(bubble, 0.7f);
  auto* row = bubble.AddComponent<engine::HorizontalLayoutGroup>(12.f);
  row->padding = {20, 20, 20, 20};
  row->fitWidth = true;
  outside->onClick.AddListener(root.AddComponent<RewardsTip>(tips, &bubble), &RewardsTip::Close);
}

void RegisterRewardTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(RewardsDialog::kPath, BuildDialog);
  resources.RegisterTemplate(RewardsTip::kPath, BuildRewardsTip);
  RegisterChestTemplates();
}

}  // namespace economy
