/*
 * Builds the activity's two tips and fills them when shown. RegisterGoldBlockTipTemplates must run
 * before a tip can be made from its kPath; the template then builds the nodes and hands them to
 * the tip component as Parts. From there ShowReward goes through ShowWord, which sets the text and
 * moves the bubble through Place.
 */
#include "activities/goldblock/gold_block_tips.h"

#include "economy/rewards/reward_item.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/language/language_components.h"
#include "shell/widgets/m_button.h"

namespace activities {

// Converts the target's world position into the space of the bubble's parent, because the local
// position set below is relative to that parent. A target at x 100 there puts the bubble at x 420,
// at the same height. With no bubble or no parent, nothing moves.
void GoldBlockTip::Place(const engine::SceneObject& target) {
  engine::SceneObject* bg = parts_.bg.Get();
  if (!bg || !bg->Parent()) return;
  const glm::vec3 at = bg->Parent()->GetTransform().InverseTransformPoint(target.GetTransform().WorldPosition());
  bg->GetTransform().SetLocalPosition({at.x + kBeside, at.y, 0});
}

void GoldBlockTip::ShowWord(const engine::SceneObject& target, const std::string& languageKey) {
  if (parts_.wordInfo) parts_.wordInfo->Object().SetActive(true);
  if (parts_.languageText) parts_.languageText->SetContents(languageKey);
  Place(target);
}

void GoldBlockBoxTip::ShowReward(const engine::SceneObject& target, const data::IntMap& rewards) {
  ShowWord(target, "Language503");
  // The text and the position are already set, so a tip without its row still explains itself,
  // just without cells.
  if (!itemParentTran_) return;
  for (const auto& [id, count] : rewards)
    economy::RewardItem::Build(*itemParentTran_, "Reward" + std::to_string(id))->Init(id, count);
}

void GoldBlockItemTip::ShowReward(const engine::SceneObject& target, int /*propId*/) {
  // ItemCell builds the cell into the template, so it has to be switched off here for the text to
  // stand alone.
  if (itemObj_) itemObj_->SetActive(false);
  ShowWord(target, "Language502");
}

namespace {

namespace kit = shell::kit;
using engine::SceneObject;

constexpr float kRewardScale = 0.66f;
constexpr float kBubbleWidth = 460;

// The stretched root, an outside area that closes the tip, and the bubble with its text.
template <class Tip, class... Extra>
void BuildTip(SceneObject& root, float height, Extra... extra) {
  // The extra builders run while the component's arguments are made, after the label exists. Each
  // takes the bubble and returns the node that becomes the tip's second constructor argument.
  kit::Stretch(root);
  shell::MButton* outside = kit::AsButton(kit::TouchArea(root, "Outside"));
  outside->m_touchAni = false;
  GoldBlockTip::Parts parts;
  SceneObject& bg = kit::Panel(root, "Bg", kit::Skin::Bubble, {0, 0, kBubbleWidth, height})->Object();
  parts.bg = &bg;
  // The label hangs from the bubble's top edge: a height of 220 puts it at y 70, a height of 200
  // at y 60.
  engine::Text* word = kit::Label(bg, "WordInfo", "", {0, height / 2 - 40, kBubbleWidth - 40, 60}, kit::Outlined(26));
  parts.wordInfo = word;
  parts.languageText = word->Object().AddComponent<shell::LanguageText>(std::string(), false);
  outside->onClick.AddListener(root.AddComponent<Tip>(std::move(parts), extra(bg)...), &Tip::Close);
}

SceneObject* RewardRow(SceneObject& bg) {
  SceneObject* row = kit::Node(bg, "Items", {0, -30, 380, economy::RewardItem::kSize});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>(12.f);
  layout->fitWidth = true;
  // Four reward cells across the bubble, their counts still large enough to read.
  row->GetTransform().SetLocalScale(glm::vec3(kRewardScale));
  return row;
}

SceneObject* ItemCell(SceneObject& bg) {
  SceneObject* cell = kit::Node(bg, "Item", {0, -30, 80, 80});
  kit::Picture(cell, "Icon", kit::Icon::Coin, {0, 0, 80, 80});
  return cell;
}

}  // namespace

void RegisterGoldBlockTipTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(GoldBlockBoxTip::kPath,
                             [](SceneObject& root) { BuildTip<GoldBlockBoxTip>(root, 220, RewardRow); });
  resources.RegisterTemplate(GoldBlockItemTip::kPath,
                             [](SceneObject& root) { BuildTip<GoldBlockItemTip>(root, 200, ItemCell); });
}

}  // namespace activities
