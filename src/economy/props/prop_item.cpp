/*
 * Shows a prop's icon and amount in a cell. Every setter passes through SetProp, which keeps the
 * id and draws the icon, before the count is written.
 */
#include "economy/props/prop_item.h"

#include "economy/rewards/reward_look.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace economy {

void PropItem::SetProp(int id) {
  propId_ = static_cast<data::PropID>(id);
  ShowPropIcon(*icon_, propId_);
}

void PropItem::SetInfo(int id, int count) {
  SetProp(id);
  count_->SetText(CountText(propId_, count, "X"));
}

void PropItem::SetInfo(int id, int count, bool isGet) {
  SetInfo(id, count);
  if (hook_) hook_->SetActive(isGet);
  count_->Object().SetActive(!isGet);
}

void PropItem::SetInfo(std::string_view info, bool showAdd) {
  const auto fields = foundation::Split(info, ':');
  const auto number = [&](std::size_t i) {
    // A missing field gives no value, just like one that does not parse.
    return i < fields.size() ? foundation::TryParseInt(fields[i]) : std::nullopt;
  };
  if (!number(0)) engine::Log::Error("奖励配置出错");
  SetProp(number(0).value_or(0));
  // "3:20" gives prop 3 and a count of 20, while "3" alone leaves the count text as it was.
  if (const auto count = number(1)) count_->SetText(CountText(propId_, *count, "X"));
  if (add_) add_->SetActive(showAdd);
}

void PropItem::SetFailPropInfo(int id, int count, bool showAdd) {
  SetProp(id);
  count_->SetText(CountText(propId_, count, ""));
  if (add_) add_->SetActive(showAdd);
}

}  // namespace economy
