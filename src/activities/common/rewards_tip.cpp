/*
 * Shows a bubble beside a target node, holding either a row of reward cells or a line of text. The
 * template starts with the text and the sample cell hidden, and the caller opens the tip and then
 * calls one of the two show methods. Both place the bubble through the same helper, which keeps it
 * on the screen. A later press closes the tip.
 */
#include "activities/common/rewards_tip.h"

#include <algorithm>

#include "activities/common/battle_pass_reward_item.h"
#include "activities/common/kept_on_screen.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/kit/kit.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using shell::TransformExtend;

// The step from cell to cell; a cell itself is 8 smaller, which leaves the gap between neighbours.
constexpr float kCell = 110;
constexpr float kWidth = 400;

void BuildTip(engine::SceneObject& root) {
  kit::Stretch(root);
  engine::Image* bg = kit::Panel(root, "Bg", kit::Skin::Bubble, {0, 0, kWidth, 210});
  auto* tip = root.AddComponent<StarActivityRewardsTip>(&bg->Object(), 0.f);
  tip->_bg = &bg->Object();
  tip->_languageText = kit::Label(bg, "Title", "", {0, -30, kWidth - 40, 40, kit::Alignment::Top}, {28, kit::kNavy});
  tip->_wordInfo = kit::Label(bg, "Word", "", {0, 0, kWidth - 40, 120}, {28});
  tip->itemParentTran = kit::Node(bg, "Items", {0, -20, kWidth - 30, kCell});
  tip->itemObj =
      &BattlePassRewardItem::Build(tip->itemParentTran.Get(), "Item", {0, 0, kCell - 8, kCell - 8})->Object();
  // The sample cell stays hidden, as the shown cells are built separately.
  tip->itemObj->SetActive(false);
  tip->_wordInfo->Object().SetActive(false);
}

}  // namespace

void RegisterRewardsTipTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(StarActivityRewardsTip::kPath, BuildTip);
}

StarActivityRewardsTip* StarActivityRewardsTip::Open() {
  return shell::SceneMgr::AddNode<StarActivityRewardsTip>(kPath, shell::LayerEnum::Tip);
}

void StarActivityRewardsTip::OnFrame() {
  // The press that opened the tip is over by the second frame.
  if (++frames_ < 2) return;
  // Reacts to pointer 0 going down; moves, releases and further fingers leave the tip open.
  for (const engine::PointerEvent& event : Owner().GetInput().Pointers())
    if (event.type == engine::PointerEvent::Type::Down && event.pointerId == 0) return Close();
}

void StarActivityRewardsTip::ShowReward(engine::SceneObject& target, const data::IntMap& rewards) {
  // With no rewards nothing is written, placed or built.
  if (rewards.empty()) return;
  if (_languageText) _languageText->SetText(shell::LanguageManager::Instance().Translate("Language503"));
  PlaceBeside(target);
  if (!itemParentTran) return;
  const float count = static_cast<float>(rewards.size());
  // Centres the row: three cells stand at -110, 0 and 110.
  float x = -(count - 1) * kCell / 2;
  for (const auto& [id, amount] : rewards) {
    // Nodes are not copied: each cell is built as the template's is.
    BattlePassRewardItem* item =
        BattlePassRewardItem::Build(itemParentTran.Get(), "Cell", {x, 0, kCell - 8, kCell - 8});
    item->SetInfo(id, amount);
    x += kCell;
  }
  // Three cells need 370 and keep the usual 400, while four widen the bubble to 480.
  if (_bg) TransformExtend::SetWidth(_bg, std::max(kWidth, count * kCell + 40));
}

void StarActivityRewardsTip::ShowWord(engine::SceneObject& target, const std::string& languagekey) {
  // The text takes the middle of the bubble, where the cells would stand.
  if (itemParentTran) itemParentTran->SetActive(false);
  if (_wordInfo) {
    _wordInfo->Object().SetActive(true);
    _wordInfo->SetText(shell::LanguageManager::Instance().Translate(languagekey));
  }
  PlaceBeside(target);
}

void StarActivityRewardsTip::PlaceBeside(engine::SceneObject& target) {
  if (!_bg) return;
  const glm::vec3 at = target.GetTransform().WorldPosition();
  // Setting the world position and reading back the local one converts the target's place into the
  // bubble's parent space, where the offsets and the screen limit apply.
  TransformExtend::SetPos(_bg, at.x, at.y);
  const glm::vec3 local = _bg->GetTransform().LocalPosition();
  // The offset comes before the limit, so it cannot push the bubble out again: on a 1080 wide
  // parent a 400 wide bubble stays within 328 of the middle.
  glm::vec2 place{local.x + kRight, local.y + kAbove};
  // Kept on the screen.
  if (engine::RectTransform* parent = TransformExtend::RT(Object()))
    place = KeptOnScreen(place, parent->Size(), TransformExtend::RT(_bg)->Size());
  TransformExtend::SetLocPos(_bg, place);
  vecOrign = {place, 0};
}

}  // namespace activities
