/*
 * Declares a five-field record of one chest through a macro list; idLv starts at 1 while id and
 * num start at 0, and Chest adds no logic.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_CHEST_FIELDS(F)                                    \
  F(VALUE, int, id, Id, 0, Save, Remote) /* 0 = none yet */     \
  F(VALUE, int, num, Num, 0, Save, Remote)                      \
  F(VALUE, bool, isReceived, IsReceived, false, Save, Remote)   \
  F(VALUE, bool, isCompleted, IsCompleted, false, Save, Remote) \
  F(VALUE, int, idLv, IdLv, 1, Save, Remote)

DATA_DECLARE_ACCESSOR(IChest, DATA_CHEST_FIELDS);

// The star chest in force.
class Chest final : public IChest {};

}  // namespace data
