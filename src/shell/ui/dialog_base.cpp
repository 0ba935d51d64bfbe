/*
 * Runs a dialog's entry and exit: the mask fades on this node while TweenMgr animates the panel.
 * OnCreated has to come first, since it sets up the mask and the resting position that _Open and
 * _Close use.
 */
#include "shell/ui/dialog_base.h"

#include "engine/tween/tweens.h"
#include "shell/ui/tween_mgr.h"

namespace shell {
namespace {
constexpr double kMaskFadeTime = 0.3;
}

void DialogBase::OnCreated() {
  RT().Stretch();
  CreateMaskLayer();
}

void DialogBase::OnDestroyed() {
  // A tween left running could reach a dialog that is gone: the completion set in _Close captures
  // `this`.
  for (const engine::Tween& tween : {twMaskShow_, twMaskHide_, twOpen_, twClose_}) tween.Kill();
}

void DialogBase::CreateMaskLayer() {
  auto* image = Object().GetComponent<engine::RawImage>();
  if (!image) {
    image = Object().AddComponent<engine::RawImage>();
    image->SetColor(engine::Color::Black());
  }
  SetMaskLayer(image);
}

void DialogBase::SetMaskLayer(engine::RawImage* image) {
  imgMask = image;
  if (imgMask) imgMask->SetAlpha(fMaskAlpha);
  if (tfRoot) vecOrign = tfRoot->GetTransform().LocalPosition();
}

void DialogBase::ShowMask() {
  if (!imgMask) return;
  // Starts from clear, because SetMaskLayer left the mask at its full alpha.
  imgMask->SetAlpha(0);
  twMaskShow_.Kill();
  twMaskShow_ = engine::tween::AlphaTo(imgMask.Get(), fMaskAlpha, kMaskFadeTime).SetId("Dialog_Base_Show");
}

void DialogBase::HideMask() {
  if (!imgMask) return;
  twMaskHide_.Kill();
  twMaskHide_ = engine::tween::AlphaTo(imgMask.Get(), 0, kMaskFadeTime).SetId("Dialog_Base_Hide");
}

void DialogBase::_Open(Callback callback) {
  ShowMask();
  if (!tfRoot) {
    if (callback) callback();
    return;
  }
  twOpen_.Kill();
  twOpen_ = TweenMgr::DialogIn(tfRoot.Get(), vecOrign).OnComplete(std::move(callback)).SetId("Dialog_Base_Open");
}

void DialogBase::_Close(Callback callback) {
  HideMask();
  auto finish = [this, callback = std::move(callback)] {
    Close();
    if (callback) callback();
  };
  // Without a panel the dialog closes at once and does not wait for the mask to fade.
  if (!tfRoot) return finish();
  twClose_.Kill();
  twClose_ = TweenMgr::DialogOut(tfRoot.Get(), vecOrign).OnComplete(std::move(finish)).SetId("Dialog_Base_Close");
}

}  // namespace shell
