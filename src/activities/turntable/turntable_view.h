#pragma once
// The wheel's rim of lamps: twice as many as sectors, every other one lit; they blink as sectors pass the pointer,
// and rest while the pointer is on a sector already won.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace activities {

class TurntableView final : public engine::Component {
 public:
  struct Parts {
    // The lamp's template path; its child "Bright" is the lit part.
    std::string lampTemplate;
    engine::Handle<engine::SceneObject> lampParent;
    // The won mark of each sector cell, in sector order.
    std::vector<engine::Handle<engine::SceneObject>> wonMarks = {};
  };
  static constexpr const char* kBright = "Bright";

  explicit TurntableView(Parts parts) : parts_(std::move(parts)) {}

  // Makes 2 × areaNumber lamps around the wheel; a second call makes none.
  void Init(bool isCenter, int areaNumber);
  // 1-based, clamped to the cells.
  void SetLamp(int areaId);
  const std::vector<engine::Handle<engine::SceneObject>>& BrightLamps() const { return brightLampObjs_; }
  std::size_t LampCount() const { return lamps_; }

 private:
  Parts parts_;
  std::vector<engine::Handle<engine::SceneObject>> brightLampObjs_;
  std::size_t lamps_ = 0;
};

}  // namespace activities
