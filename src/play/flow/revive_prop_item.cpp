/*
 * Builds an icon with a count under it, then pops it up, flies it to a target, hides it and
 * announces the arrival. Build comes first, then one of the two setters, then PlayAnimation, which
 * reads the target's position once and does not follow it afterwards.
 */
#include "play/flow/revive_prop_item.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/props/prop_icon.h"
#include "shell/kit/kit.h"

namespace play {

using data::PropID;
using foundation::Format;
namespace kit = shell::kit;
namespace tween = engine::tween;

RevivePropItem* RevivePropItem::Build(engine::SceneObject& parent) {
  engine::SceneObject* item = kit::Node(parent, "RevivePropItem", {0, 0, 140, 170});
  engine::Image* icon = kit::Picture(item, "Icon", kit::Icon::Clock, {0, 22, 120, 120});
  engine::Text* count = kit::Label(item, "Count", "", {0, -58, 140, 54}, kit::Outlined(44));
  return item->AddComponent<RevivePropItem>(icon, count);
}

void RevivePropItem::SetTimeInfo(float times, engine::SceneObject* target) {
  // The icon is not touched here, as Build has already given it the clock.
  propId_ = PropID::ExtraTime;
  count_->SetText(Format("{0}s", times));
  targetNode_ = target;
}

void RevivePropItem::SetInfo(PropID propId, int count, engine::SceneObject* target) {
  propId_ = propId;
  icon_->SetSprite(PropIcon(propId));
  count_->SetText(Format("{0}", count));
  targetNode_ = target;
}

void RevivePropItem::PlayAnimation() {
  engine::SceneObject* node = &Object();
  // This timer destroys the node; arrival, after 0.3 + 0.4 + 0.4 = 1.1 seconds of tweens, only
  // hides it.
  foundation::TimeManager::Instance().SetupAlert(3, this, [this] { Owner().Destroy(&Object()); });
  // Without a target the item moves to where it already is, so the sequence still ends in
  // OnArrived.
  const engine::SceneObject* target = targetNode_ ? targetNode_.Get() : node;
  tween::MakeSequence(this)
      .Append(tween::Scale(node, 1.5f, 0.3))
      .Append(tween::Scale(node, 0.8f, 0.4))
      .Append(tween::Move(node, target->GetTransform().WorldPosition(), 0.4))
      .AppendCallback([this] { OnArrived(); });
}

void RevivePropItem::OnArrived() {
  Object().SetActive(false);
  // Relies on the order of the PropID values from Hint to Refresh; a prop outside that range other
  // than ExtraTime emits nothing.
  if (propId_ >= PropID::Hint && propId_ <= PropID::Refresh)
    foundation::DispatcherMgr::Emit("UpdateFreePropInfo");
  else if (propId_ == PropID::ExtraTime)
    foundation::DispatcherMgr::Emit("AddTimeIconAnimationClose");
}

}  // namespace play
