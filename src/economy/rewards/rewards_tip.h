#pragma once
// A bubble that lists rewards above a place on the screen. A touch anywhere closes it.
#include "data/config/cells.h"
#include "shell/ui/dialog_base.h"

namespace economy {

class RewardsTip final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RewardsTip";

  RewardsTip(engine::SceneObject* tips, engine::SceneObject* rewardParent)
      : DialogBase(nullptr, 0), tips_(tips), rewardParent_(rewardParent) {}

  void SetRewards(const engine::SceneObject& anchor, const data::IntMap& rewards);

 private:
  engine::SceneObject* tips_;
  engine::SceneObject* rewardParent_;
};

}  // namespace economy
