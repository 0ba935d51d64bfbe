#pragma once
// One thing a revive gives, popping up and flying to where it counts.
#include "data/prop_id.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace play {

class RevivePropItem final : public engine::Component {
 public:
  static RevivePropItem* Build(engine::SceneObject& parent);
  RevivePropItem(engine::Image* icon, engine::Text* count) : icon_(icon), count_(count) {}

  void SetTimeInfo(float times, engine::SceneObject* target);
  void SetInfo(data::PropID propId, int count, engine::SceneObject* target);
  void PlayAnimation();

 private:
  void OnArrived();

  engine::Handle<engine::Image> icon_;
  engine::Handle<engine::Text> count_;
  engine::Handle<engine::SceneObject> targetNode_;
  data::PropID propId_ = data::PropID::ExtraTime;
};

}  // namespace play
