#pragma once
// A row of bulbs in which the odd and the even ones take turns.
#include <vector>

#include "engine/ui/toggle.h"

namespace play {

class BulbsCtrl final : public engine::Component {
 public:
  void OnFrame() override;

  std::vector<engine::Handle<engine::Toggle>> bulbs;
  float IntervalTime = 1;
  bool isDouble = false;

 private:
  float curTime_ = 0;
};

}  // namespace play
