/*
 * Builds a reward cell sized from the place it is given, and later fills in its picture and amount
 * by prop id.
 */
#include "activities/common/battle_pass_reward_item.h"

#include "data/prop_id.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/text/format.h"

namespace activities {

namespace kit = shell::kit;

BattlePassRewardItem* BattlePassRewardItem::Build(kit::Parent parent, std::string name, const kit::Place& place) {
  engine::Image* cell = kit::Panel(parent, std::move(name), kit::Skin::Well, place);
  // The shorter side sets the scale: a 102 by 110 cell gets an icon of about 71.
  const float side = std::min(place.width, place.height);
  engine::Image* icon = kit::Picture(cell, "Icon", kit::Icon::Gift, {0, side * 0.14f, side * 0.7f, side * 0.7f});
  // Along the cell's lower edge, inside it.
  const float line = side * 0.3f;
  // Centred 3 above half its own height, the text box ends 3 above the cell's edge.
  engine::Text* value = kit::Label(cell, "Count", "", {0, line / 2 + 3, place.width - 8, line, kit::Alignment::Bottom},
                                   kit::Outlined(26));
  return cell->Object().AddComponent<BattlePassRewardItem>(icon, value);
}

void BattlePassRewardItem::SetInfo(int id, int count) {
  if (_icon)
    _icon->SetSprite(
        engine::Service<engine::Resources>().Load<engine::Sprite>(foundation::Format("Sprites/Icon/prop{0}", id)));
  // A count of 30 reads "30m" for unlimited energy and "X30" otherwise.
  if (_value)
    _value->SetText(foundation::Format(id == static_cast<int>(data::PropID::EnergyTime) ? "{0}m" : "X{0}", count));
}

}  // namespace activities
