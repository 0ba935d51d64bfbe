/*
 * Adds prop-button states to the counter: lock and free markers, a cooldown that empties a mask
 * while the button is disabled, and a tip that bounces the icon. The markers are drawn in
 * UpdateBtnBuy, so a change to isLock or isFree appears only with the next Refresh or count
 * message. SetCoolDown and SetState share the button's interactable flag and the mask.
 */
#include "economy/counters/update_prop_expend.h"

#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/ads_port.h"

namespace economy {

using foundation::DispatcherMgr;

void UpdatePropExpend::OnCreated() {
  UpdateProp::OnCreated();
  pBtn_ = Object().GetComponent<shell::MButton>();
  // Bound at creation and not dropped on deactivation, so a pause also reaches the cooldown of a
  // hidden button.
  DispatcherMgr::On("GamePause", this, [this](bool paused, const std::string&) {
    if (!tw_.IsActive()) return;
    if (paused)
      tw_.Pause();
    else
      tw_.Play();
  });
}

void UpdatePropExpend::OnDestroyed() {
  tw_.Kill();
  tipSeq_.Kill();
  DispatcherMgr::OffOwner("GamePause", this);
}

void UpdatePropExpend::SetIconX(float x) {
  if (auto* rect = parts_.iconNode ? parts_.iconNode->Rect() : nullptr)
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void UpdatePropExpend::UpdateBtnBuy(int count) {
  SetActive(parts_.objAd.Get(), false);
  SetActive(parts_.objUnlock.Get(), !isLock);
  SetActive(parts_.objLock.Get(), isLock);
  SetActive(parts_.objFree.Get(), isFree);
  // At a count other than 0 the icon moves to -29 only when free. At 0 it stands at -29 either
  // way, and the buy marker gives way to the free one.
  if (count != 0) {
    SetActive(objBtnBuy.Get(), false);
    SetIconX(isFree ? kFreeIconX : kIconX);
  } else {
    SetActive(objBtnBuy.Get(), !isFree);
    SetIconX(kFreeIconX);
  }
}

void UpdatePropExpend::SetCoolDown(float time) {
  // Without a mask there is no cooldown at all, and the button keeps its state.
  if (!parts_.imgMask) return;
  if (pBtn_) pBtn_->SetInteractable(false);
  parts_.imgMask->Object().SetActive(true);
  // A new cooldown replaces the running one and starts from a full mask; with a time of 4 s the
  // fill is 0.5 after 2 s.
  tw_.Kill();
  tw_ = engine::tween::Value(1.f, 0.f, time,
                             [mask = parts_.imgMask](float fill) {
                               if (mask) mask->SetFillAmount(fill);
                             })
            .SetEase(engine::Ease::Linear)
            .SetTarget(this)
            .OnComplete([this] {
              if (pBtn_) pBtn_->SetInteractable(true);
              if (parts_.imgMask) parts_.imgMask->Object().SetActive(false);
            });
}

void UpdatePropExpend::SetState(bool lock) {
  // During a cooldown the button is already disabled, so a lock request returns here and leaves
  // the mask to the cooldown.
  if (!pBtn_ || pBtn_->Interactable() == !lock) return;
  pBtn_->SetInteractable(!lock);
  if (parts_.imgMask) parts_.imgMask->Object().SetActive(lock);
}

void UpdatePropExpend::Tip(bool isOpen) {
  tipSeq_.Kill();
  engine::SceneObject* icon = parts_.icon.Get();
  if (!icon) return;
  auto* rect = icon->Rect();
  if (!isOpen) {
    if (rect) rect->SetAnchoredPosition({0, 0});
    return;
  }
  const float y = rect ? rect->AnchoredPosition().y : 0.f;
  // One round takes 0.9 s: up 20 in 0.4, a rest of 0.1, back in 0.4. It repeats until the next Tip
  // call or destruction kills it.
  tipSeq_ = engine::tween::MakeSequence(this)
                .Append(engine::tween::LocalMoveY(icon, y + 20, 0.4))
                .AppendInterval(0.1)
                .Append(engine::tween::LocalMoveY(icon, y, 0.4))
                .SetLoops(-1);
}

bool UpdatePropExpend::IsWatchAdv() { return engine::Service<play::AdsPort>().RewardedVideoOk(); }

}  // namespace economy
