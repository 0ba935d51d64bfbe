/*
 * Builds the bubble's template, creates a bubble from it and fills it for a target. BuildTip lays
 * out the nodes and passes them to the component, and OnCreated switches the word, the reward row
 * and the sample cell off. A caller of Create then picks ShowWord or ShowReward, which both place
 * the bubble first and switch on just the parts they need.
 */
#include "economy/adboxes/ad_reward_box_tip.h"

#include "data/prop_id.h"
#include "economy/rewards/reward_look.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/ui/scene_mgr.h"

namespace economy {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;

constexpr float kCell = 110;

// The child names "Icon" and "Value" are looked up again in ShowReward, so a rename here has to be
// made there too.
SceneObject* MakeCell(SceneObject* parent, const std::string& name) {
  SceneObject* cell = kit::Node(parent, name, {0, 0, kCell, kCell});
  kit::Picture(cell, "Icon", kit::Icon::Gift, {0, 12, 80, 80})->SetRaycastTarget(false);
  kit::Label(cell, "Value", "", {0, -40, kCell, 34}, kit::Outlined(26));
  return cell;
}

void BuildTip(SceneObject& root) {
  kit::Stretch(root);
  AdRewardBoxTip::Nodes nodes{};
  SceneObject* tips = kit::Node(root, "Tips");
  // Wide enough for a row of four rewards.
  engine::Image* bg = kit::Panel(tips, "Bubble", kit::Skin::Bubble, {0, 0, 500, 220});
  bg->SetRaycastTarget(false);
  nodes.bg = &bg->Object();
  nodes.wordInfo = kit::Node(nodes.bg, "Word", {0, 0, 460, 180});
  nodes.languageText = kit::Label(nodes.wordInfo, "Text", "", {0, 0, 460, 180}, {28});
  nodes.itemParentTran = kit::Node(nodes.bg, "Rewards", {0, -20, 380, kCell});
  // Four cells of 110 with three gaps of 8 take 464 of the bubble's 500.
  auto* row = nodes.itemParentTran->AddComponent<engine::HorizontalLayoutGroup>(8.f);
  row->fitWidth = true;
  nodes.itemObj = MakeCell(nodes.bg, "Cell");
  // Above the bubble, so that the first press anywhere reaches it.
  shell::MButton* anywhere = kit::AsButton(kit::TouchArea(root, "Anywhere"));
  anywhere->m_touchAni = false;
  // The component takes its own copy of the nodes, so they must all be filled in before this line.
  anywhere->onClick.AddListener(root.AddComponent<AdRewardBoxTip>(nodes), &AdRewardBoxTip::Close);
}

}  // namespace

AdRewardBoxTip* AdRewardBoxTip::Create() { return shell::SceneMgr::AddNode<AdRewardBoxTip>(kPath, kLayer); }

void AdRewardBoxTip::OnCreated() {
  DialogBase::OnCreated();
  nodes_.itemObj->SetActive(false);
  nodes_.wordInfo->SetActive(false);
  nodes_.itemParentTran->SetActive(false);
}

// The world position is set first and read back as a local one, because the offset is in local
// units. A target at local (10, 20) puts the bubble at (375, 250).
void AdRewardBoxTip::PlaceAt(const SceneObject& target) {
  engine::Transform& bubble = nodes_.bg->GetTransform();
  bubble.SetWorldPosition(target.GetTransform().WorldPosition());
  const glm::vec3 at = bubble.LocalPosition();
  shell::TransformExtend::SetLocPos(nodes_.bg, at.x + kOffsetX, at.y + kOffsetY);
}

void AdRewardBoxTip::ShowWord(const SceneObject& target, const std::string& languagekey) {
  PlaceAt(target);
  nodes_.wordInfo->SetActive(true);
  shell::LanguageExtend::SetLKey(nodes_.languageText, languagekey);
}

// The word node serves as the caption, moved up to y 70 to leave room for the row. Call it once
// per bubble: cells are added to whatever the row already holds. An empty map shows the caption
// alone.
void AdRewardBoxTip::ShowReward(const SceneObject& target, const data::IntMap& rewards) {
  PlaceAt(target);
  nodes_.wordInfo->SetActive(true);
  shell::LanguageExtend::SetLKey(nodes_.languageText, "Language503");
  if (auto* rect = nodes_.wordInfo->Rect()) rect->SetAnchoredPosition({0, 70});
  nodes_.itemParentTran->SetActive(true);
  for (const auto& [id, count] : rewards) {
    SceneObject* cell = MakeCell(nodes_.itemParentTran, "Reward" + std::to_string(id));
    const auto prop = static_cast<data::PropID>(id);
    if (auto* icon = cell->Find("Icon")->GetComponent<engine::Image>()) ShowPropIcon(*icon, prop);
    cell->Find("Value")->GetComponent<engine::Text>()->SetText(CountText(prop, count, "X"));
  }
}

void RegisterAdRewardBoxTipTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(AdRewardBoxTip::kPath, BuildTip);
}

}  // namespace economy
