/*
 * Each effect saves the enabled look in InitSet, and Interactable then swaps between that and the
 * public disabled value. The effects that show or hide nodes save nothing and simply follow the
 * flag.
 */
#include "shell/widgets/interactable_effects.h"

namespace shell {

void InteractableSetImage::InitSet() {
  if (const engine::Image* image = GetGraphic()) spriteOld_ = image->GetSprite();
}

void InteractableSetImage::Interactable(bool b_interactable) {
  engine::Image* image = GetGraphic();
  // Without a disabled sprite the image stays as it is, and onLoadCompleted isn't raised.
  if (!image || !sprite) return;
  image->SetSprite(b_interactable ? spriteOld_ : sprite);
  onLoadCompleted.Invoke(this);
}

void InteractableSetSize::InitSet() {
  if (const engine::RectTransform* rect = Object().Rect()) sizeOld_ = rect->SizeDelta();
}

void InteractableSetSize::Interactable(bool b_interactable) {
  engine::RectTransform* rect = Object().Rect();
  if (!rect) return;
  // This is the size delta, which equals the size only when the anchors coincide.
  rect->SetSizeDelta(b_interactable ? sizeOld_ : size);
  onLoadCompleted.Invoke(this);
}

void InteractableSetPos::InitSet() {
  if (const engine::RectTransform* rect = Object().Rect()) oldPos_ = rect->AnchoredPosition();
}

void InteractableSetPos::Interactable(bool b_interactable) {
  if (engine::RectTransform* rect = Object().Rect()) rect->SetAnchoredPosition(b_interactable ? oldPos_ : pos);
}

void InteractableSetShow::Interactable(bool b_interactable) {
  // Either node may be unset or already destroyed.
  if (objOn) objOn->SetActive(b_interactable);
  if (objOff) objOff->SetActive(!b_interactable);
}

void InteractableSetSingleShow::Interactable(bool b_interactable) {
  if (obj) obj->SetActive(b_interactable);
}

}  // namespace shell
