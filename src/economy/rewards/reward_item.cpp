/*
 * Builds one reward cell, a card with an icon above a label, and fills it in a separate step.
 * Build leaves the picture and the text empty; Init sets both and may be called again for another
 * prop.
 */
#include "economy/rewards/reward_item.h"

#include "economy/rewards/reward_look.h"
#include "shell/kit/kit.h"

namespace economy {

namespace kit = shell::kit;

RewardItem* RewardItem::Build(engine::SceneObject& parent, std::string name) {
  engine::SceneObject* cell = kit::Node(parent, std::move(name), {0, 0, kSize, kSize});
  kit::Panel(cell, "Card", kit::Skin::Card, {0, 0, kSize, kSize}, kit::kCream)->SetRaycastTarget(false);
  auto* icon = kit::Picture(cell, "Icon", nullptr, {0, 20, 92, 92});
  auto* value = kit::Label(cell, "Value", "", {0, -46, 138, 46}, {34});
  return cell->AddComponent<RewardItem>(icon, value);
}

// Both pointers are used unchecked, so the constructor must be given a real image and text.
void RewardItem::Init(int pType, int va) {
  const auto id = static_cast<data::PropID>(pType);
  ShowPropIcon(*icon_, id);
  valueTex_->SetText(CountText(id, va, "x"));
}

}  // namespace economy
