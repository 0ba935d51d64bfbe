#pragma once
// One stage of a level as the builder made it. Copies share the stash and the rule.
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "puzzle/shelves/shelf_place_holder.h"
#include "puzzle/stash/out_question_mark_block_rule.h"
#include "puzzle/stash/stash_base.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {

using PlaceHolderList = std::vector<engine::Handle<ShelfPlaceHolder>>;

struct StageInfo {
  const puzzle::LevelData* LevelData = nullptr;
  std::shared_ptr<StashBase> Stash;
  // What the shelves are made from, in shelf order.
  std::vector<ShelfPlace> Places;
  // Their markers in the scene, in the same order; empty for a level built without a scene.
  PlaceHolderList Shelves;
  bool IsOutLockedShelf = false;
  std::shared_ptr<OutQuestionMarkBlockRule> QuestionMarkBlockRule;
};

}  // namespace puzzle
