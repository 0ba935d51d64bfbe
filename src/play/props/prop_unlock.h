#pragma once
#include "data/prop_id.h"

namespace play {

inline constexpr data::PropID kInLevelProps[] = {data::PropID::Hint, data::PropID::Refresh, data::PropID::Magic,
                                                 data::PropID::Freeze};

// The first level at which an in-level prop may be used; 0 for any other prop.
int PropUnlockLevel(data::PropID id);

}  // namespace play
