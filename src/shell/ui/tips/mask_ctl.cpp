/*
 * Activates the mask at once and its icon after a delay.
 */
#include "shell/ui/tips/mask_ctl.h"

#include "shell/ui/tween_mgr.h"

namespace shell {

void MaskCtl::Show(float fShowTime, bool isNeedMask) {
  Hide(false);
  SetMaskRaycast(isNeedMask);
  if (!iconObj) return;
  // Zero shows the icon now; a positive time leaves it to the delayed call, and a negative one
  // keeps it hidden.
  iconObj->SetActive(fShowTime == 0);
  if (fShowTime <= 0) return;
  showSeq_ = TweenMgr::DelayCall(
                 fShowTime, [this] { iconObj->SetActive(true); }, this)
                 .SetId("MaskCtl_Show");
}

void MaskCtl::Hide(bool isHide) {
  showSeq_.Kill();
  Object().SetActive(!isHide);
}

void MaskCtl::SetMaskRaycast(bool isNeedRaycast) {
  if (bgImg) bgImg->SetRaycastTarget(isNeedRaycast);
}

}  // namespace shell
