#include "activities/common/battle_pass_reward_item.h"

#include "economy/rewards/get_contents.h"

namespace activities {

namespace kit = shell::kit;

BattlePassRewardItem* BattlePassRewardItem::Build(kit::Parent parent, std::string name, const kit::Place& place) {
  engine::Image* cell = kit::Panel(parent, std::move(name), kit::Skin::Well, place);
  const float side = std::min(place.width, place.height);
  engine::Image* icon = kit::Picture(cell, "Icon", kit::Icon::Gift, {0, side * 0.1f, side * 0.7f, side * 0.7f});
  engine::Text* value =
      kit::Label(cell, "Value", "", {0, 4, place.width, side * 0.34f, kit::Alignment::Bottom}, kit::Outlined(26));
  return cell->Object().AddComponent<BattlePassRewardItem>(icon, value);
}

void BattlePassRewardItem::SetInfo(int id, int count) {
  engine::SpritePtr sprite;
  std::string text;
  economy::GetContents(static_cast<data::PropID>(id), count, sprite, text);
  if (_icon && sprite) _icon->SetSprite(sprite);
  if (_value) _value->SetText(text);
}

}  // namespace activities
