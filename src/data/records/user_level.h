#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_USER_LEVEL_FIELDS(F)                      \
  F(VALUE, int, userLevel, UserLevel, 0, Save, Remote) \
  F(VALUE, int, userScore, UserScore, 0, Save, Remote) \
  F(VALUE, int, nextLevelId, NextLevelId, -1, Save, Remote)

DATA_DECLARE_ACCESSOR(IUserLevel, DATA_USER_LEVEL_FIELDS);

// The player level and its score.
// An alias, because a class cannot have a property of its own name.
using UserLevel = IUserLevel;

}  // namespace data
