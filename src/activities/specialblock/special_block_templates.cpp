/*
 * Builds the reward dialog's node tree and registers the builder under the path that the dialog's
 * Create asks for. The builder collects handles to the nodes in Parts and gives them to the dialog
 * component, which later fills in the texts and sprites.
 */
#include "activities/specialblock/special_block_templates.h"

#include "activities/specialblock/special_block_reward_dialog.h"
#include "economy/adboxes/left_right_move_ads_ctl.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/kit/kit.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;

void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "SpecialBlockTitle", {620, 700}, kit::Tone::Orange);
  // With the close button hidden, the get and multiply buttons are the ways offered to leave, and
  // both lead to the dialog's Finish.
  shell::TransformExtend::Hide(frame.close);
  SpecialBlockRewardDialog::Parts parts;
  engine::Text* money = kit::Counter(root, "Money", Icon::Coin, {0, -80, 220, 60, kit::Alignment::Top});
  parts.moneyText = money;
  // Money icons land on the counter's whole node, the parent of its text.
  parts.moneyPropTransform = money->Object().Parent();
  parts.hintPropTransform = kit::Node(root, "HintTarget", {-200, 90, 10, 10, kit::Alignment::Bottom});
  parts.otherPropTransform = kit::Node(root, "OtherTarget", {0, 90, 10, 10, kit::Alignment::Bottom});
  kit::Picture(frame.panel, "Box", Icon::Chest, {0, 180, 170, 170});
  // The coin is a placeholder: Show replaces it with the prop's icon, here, on the multiply button
  // and on the fly object.
  parts.rewardIcon = kit::Picture(frame.panel, "RewardIcon", Icon::Coin, {-40, 50, 80, 80});
  parts.propCountText = kit::Label(frame.panel, "Count", "", {60, 50, 140, 60}, kit::Outlined(40));
  SceneObject* arrow = kit::Node(frame.panel, "Multiple", {0, -50, 520, 80});
  parts.arrow = economy::LeftRightMoveAdsCtl::Build(*arrow);
  shell::MButton* ad = kit::Button(frame.panel, "Multiply", Icon::Video, "", {0, -160, 380, 104}, kit::Tone::Orange);
  parts.adMultipleBtn = ad;
  // Icon and count are children of the button, so they move with it.
  parts.adRewardIcon = kit::Picture(ad->Object(), "Icon", Icon::Coin, {-60, 0, 56, 56});
  parts.adMultipleCountTexT = kit::Label(ad->Object(), "Count", "", {50, 0, 180, 60}, kit::Outlined(36));
  parts.getBtn = kit::Button(frame.panel, "Get", "Language277", {0, -270, 280, 88}, kit::Tone::Blue);
  parts.flyObjectImage = kit::Picture(root, "FlyObject", Icon::Coin, {0, 0, 64, 64});
  // This picture stays hidden; it only holds the sprite that the flying icons are given.
  parts.flyObjectImage->Object().SetActive(false);
  // Added last, since the parts are moved into the component and must be complete by then.
  root.AddComponent<SpecialBlockRewardDialog>(frame.panel, std::move(parts));
}

}  // namespace

void RegisterSpecialBlockTemplates() {
  engine::Service<engine::Resources>().RegisterTemplate(SpecialBlockRewardDialog::kPath, BuildDialog);
}

}  // namespace activities
