#pragma once
// The reward cell of the battle pass and of the activities' reward tips: a prop's picture "Icon" over its amount
// "Count" ("X<n>", or "<n>m" of unlimited energy).
#include <string>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"

namespace activities {

class BattlePassRewardItem final : public engine::Component {
 public:
  BattlePassRewardItem(engine::Image* icon, engine::Text* count) : _icon(icon), _value(count) {}
  static BattlePassRewardItem* Build(shell::kit::Parent parent, std::string name, const shell::kit::Place& place);

  void SetInfo(int id, int count);
  std::string ValueText() const { return _value ? _value->GetText() : ""; }

 private:
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Text> _value;
};

}  // namespace activities
