#pragma once
// A screen's touch-blocking mask with a loading icon that appears after a delay; hidden at first.
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace shell {

class MaskCtl : public engine::Component {
 public:
  MaskCtl(engine::Graphic* background, engine::SceneObject* icon) : bgImg(background), iconObj(icon) {}

  engine::Handle<engine::Graphic> bgImg;  // may be empty
  engine::Handle<engine::SceneObject> iconObj;

  // The icon shows after fShowTime seconds, never when that is negative.
  void Show(float fShowTime, bool isNeedMask);
  void Hide(bool isHide = true);
  void SetMaskRaycast(bool isNeedRaycast);

  void OnCreated() override { Hide(); }

 private:
  engine::Tween showSeq_;
};

}  // namespace shell
