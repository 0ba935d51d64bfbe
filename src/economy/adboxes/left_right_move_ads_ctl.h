#pragma once
// The multiplier bar: an arrow sweeps over cells of multipliers and reports the one under it until it is stopped.
#include <functional>
#include <vector>

#include "engine/scene_object.h"
#include "engine/tween/tween.h"

namespace economy {

// A cell and its range of the arrow's local x, both ends included.
struct Lattice {
  float multiple;
  float leftBoundary;
  float rightBoundary;
};

class LeftRightMoveAdsCtl final : public engine::Component {
 public:
  // The standard bar, centred on the parent.
  static LeftRightMoveAdsCtl* Build(engine::SceneObject& parent);

  // The cells are ordered from left to right.
  LeftRightMoveAdsCtl(std::vector<Lattice> lattices, engine::SceneObject* arrow)
      : lattices_(std::move(lattices)), arrowTra_(arrow) {}

  std::function<void(float multiple)> cback;

  void SetStop() { sequence_.Kill(); }

  void OnStarted() override;

 private:
  void Report() const;

  std::vector<Lattice> lattices_;
  engine::Handle<engine::SceneObject> arrowTra_;
  engine::Tween sequence_;
};

}  // namespace economy
