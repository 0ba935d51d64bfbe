#pragma once
// The settings of the idle guide and of the prop guides. Times are in seconds.
#include "data/config/const_config.h"

namespace play {

struct GuideConst : data::ConstConfig<GuideConst, "GuideConst"> {
  CONFIG_FIELDS((float, ShowGuideAnimationMoveTime), (float, ShowGuideAnimationMoveZ), (float, ShowGuideAnimationScale),
                (float, ShowGuideAnimationScaleTime), (float, ShowGuideTipIntervalTime), (int, ShowGuideTipLevel))
};

// The two open levels are not used: the buttons' unlock levels decide.
struct PropGuidConst : data::ConstConfig<PropGuidConst, "PropGuidConst"> {
  CONFIG_FIELDS((int, FreezeAnimationPlayTimes), (float, FreezeGuidAniInterval), (int, FreezeGuidOpen),
                (int, FreezeGuidOpenLevel), (int, FreezeGuidTimeLeft), (float, GuidAnimationTime),
                (float, HintGuidAniInterval), (int, HintGuidAnimationPlayTimes), (float, HintGuidInterval),
                (int, HintGuidOpen), (int, HintGuidOpenLevel))
};

}  // namespace play
