#pragma once
#include "data/prop_id.h"

namespace play {

// The first level at which an in-level prop may be used; 0 for any other prop.
int PropUnlockLevel(data::PropID id);

}  // namespace play
