#pragma once
// Shows the seconds of a revive flying to the clock.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "play/flow/revive_config.h"

namespace play {

// Items appear in the middle of its own node.
class ReviveGetPropController final : public engine::Component {
 public:
  // `timeRoot` is where the added seconds fly to.
  explicit ReviveGetPropController(engine::SceneObject* timeRoot) : timeRoot_(timeRoot) {}

  void OnCreated() override;

 private:
  void ShowAddTime(const Revive& revive);

  engine::Handle<engine::SceneObject> timeRoot_;
};

}  // namespace play
