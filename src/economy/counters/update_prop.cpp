/*
 * Shows one bag prop's count and rolls the number to its new value when the bag announces a
 * change. The subscription lasts only while the component is active, and activation reads the bag
 * again, so changes made in between are picked up. Refresh writes the count at once and UpdateText
 * animates from last to end; both finish in the virtual UpdateBtnBuy.
 */
#include "economy/counters/update_prop.h"

#include "data/db.h"
#include "data/records/bag.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/ui/tween_mgr.h"

namespace economy {

using foundation::DispatcherMgr;

void UpdateProp::OnCreated() {
  if (ttNum) ttNum->SetText("");
}

void UpdateProp::OnActivated() {
  DispatcherMgr::On("Update" + data::ToString(kProp), this, [this](int last, int end) { UpdateText(last, end); });
  Refresh();
}

void UpdateProp::OnDeactivated() {
  // Only the count message: a subclass may hold listeners for its whole life.
  DispatcherMgr::OffOwner("Update" + data::ToString(kProp), this);
  tweener_.Kill();
}

void UpdateProp::Refresh() {
  const int count = data::DB::Bag().GetProp(kProp);
  if (ttNum) ttNum->SetText(std::to_string(count));
  UpdateBtnBuy(count);
}

void UpdateProp::UpdateBtnBuy(int count) {
  if (objBtnBuy) objBtnBuy->SetActive(count == 0);
}

void UpdateProp::UpdateText(int last, int end) {
  // The running roll ends first, or two tweens would write the same text.
  tweener_.Kill();
  if (last == end) {
    if (ttNum) ttNum->SetText(std::to_string(last));
  } else {
    tweener_ = shell::TweenMgr::NumberTo(
        kCountSeconds, last, end,
        [text = ttNum](int value) {
          if (text) text->SetText(std::to_string(value));
        },
        this);
  }
  // The buy marker follows the final count without waiting for the roll: going from 1 to 0 shows
  // it straight away.
  UpdateBtnBuy(end);
}

void GoldControl::Add() {
  if (!addEff) return;
  addEff->SetActive(true);
  // A second arrival during the growth starts over from 0.6 instead of leaving two tweens on one
  // scale.
  engine::tween::Kill(addEff.Get());
  addEff->GetTransform().SetLocalScale(glm::vec3(0.6f));
  engine::tween::Scale(addEff.Get(), glm::vec3(1.f), 0.3f);
}

}  // namespace economy
