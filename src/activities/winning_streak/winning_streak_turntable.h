#pragma once
// The medal wheel: a half disc of one sector per streak stage with its medals, and an arrow on the next win's.
#include <vector>

#include "engine/animation/skeleton_figure.h"
#include "engine/component.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"

namespace activities {

class WinningStreakRankTurntable final : public engine::Component {
 public:
  static constexpr int kSectors = 5;

  std::vector<engine::Handle<engine::Text>> _medalsTex;
  engine::Handle<engine::SceneObject> _arrowTran;
  engine::Handle<engine::Text> _arrowMedalTex;
  engine::Handle<engine::SkeletonFigure> _skeletonGraphic;

  static WinningStreakRankTurntable* Build(shell::kit::Parent parent, const shell::kit::Place& place);

  // -1: the arrow goes to the next win's sector.
  void Init(int arrowIndex);
  int ArrowIndex() const { return arrowIndex_; }
  // The arrow's angle for sector `index`, in degrees about the view axis.
  static float ArrowAngle(int index) { return 72.f - 36.f * static_cast<float>(index); }
  // The sector of what the next counted win pays, or -1 when it pays nothing.
  static int NextWinSector();

 private:
  void SetArrow(int index);
  int arrowIndex_ = -1;
};

}  // namespace activities
