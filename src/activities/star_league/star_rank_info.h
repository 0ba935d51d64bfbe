#pragma once
// The league rank view: the big rank's medal and one star per small rank; a gained star flies into its place.
#include <vector>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "shell/kit/kit.h"

namespace activities {

class StarRankInfo final : public engine::Component {
 public:
  static constexpr int kStars = 3;
  static constexpr double kGainSeconds = 0.6;

  engine::Handle<engine::Image> _bigRankIcon;
  std::vector<engine::Handle<engine::SceneObject>> _stars;
  engine::Handle<engine::SceneObject> _skeletonData;  // the gained star

  static StarRankInfo* Build(shell::kit::Parent parent, const shell::kit::Place& place);

  // The current rank; with the animation the last star is gained.
  void SetInfo(bool showAddAnimation);
  void SetInfo(int oldBigRank, int oldSmallRank);
  void PlayAddStarAnimation();
  void PlayReduceStarAnimation();
  int ShownStars() const;
  int ShownBigRank() const { return shownBigRank_; }

  void OnDestroyed() override;

 private:
  void Show(int bigRank, int shownStars);
  int shownBigRank_ = 0;
};

}  // namespace activities
