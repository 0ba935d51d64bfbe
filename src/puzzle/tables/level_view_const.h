#pragma once
// Durations (seconds) and sizes (world units) of the play views; the model takes its delays from them.
#include "data/config/const_config.h"

namespace puzzle {

struct LevelViewConst : data::ConstConfig<LevelViewConst, "LevelViewConst"> {
  CONFIG_FIELDS((float, BackProductZ), (float, CollectedProductRotatingSpeed), (float, ProductCollectingDuration),
                (float, ProductDestroyDuration), (float, ProductPullBackDuration), (float, ProductPushFrontDuration),
                (float, ProductPushShowDuration), (float, ProductReturnFrontDuration),
                (float, ProductReturnHideDuration), (float, ProductReturningDuration), (float, ProductScale),
                (float, ProductWaitingDestroyTime), (float, ShelfHieght))
};

}  // namespace puzzle
