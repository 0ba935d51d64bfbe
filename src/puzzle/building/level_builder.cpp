/*
 * Builds a level by passing one Draft through fixed steps: SelectStages picks the table rows,
 * ReadShelves adds the places, GetGameTimeAndInitStash adds stashes and seconds, and MakeGame
 * turns the result into game_. The order matters, because stashes and time depend on the hard flag
 * and on the difficulty manager's state, both set by SelectStages. CreateGame spreads the work
 * over frames and reads shelves from scene models, while CreateModel does it in one call from
 * layout resources. A step that fails returns before MakeGame, so game_, cleared at the start,
 * stays null.
 */
#include "puzzle/building/level_builder.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "foundation/text/format.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/building/shelf_layout.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/ports/booster_port.h"
#include "puzzle/ports/gold_product_port.h"
#include "puzzle/stash/common_stash.h"
#include "puzzle/stash/dynamic_stash.h"
#include "shell/assets/asset_ref.h"

namespace puzzle {
namespace {

using data::ConfigManager;
using engine::Log;
using foundation::Format;

// The columns that hand-made and generated levels have in common.
struct LevelRules {
  // Borrowed from the row given to ReadRules, as is goldProductStage, so the rules must not
  // outlive that row.
  const data::IntList* levelIds = nullptr;
  const data::IntList* goldProductStage = nullptr;
  const char* missingStageText = nullptr;
  bool allowsGold = false;
  bool isDifficult = false;
  bool isSample = false;
  bool locksShelves = false;
  bool hasQuestionMarks = false;
};

// A fixed level passes its single row as both arguments; a generated one has its flags in the loop
// step and its stage lists in a LevelStage. Both kinds of row must therefore name these columns
// alike.
template <class Flags, class Stages>
LevelRules ReadRules(const Flags& flags, const Stages& stages, bool allowsGold, const char* missingStageText) {
  return {.levelIds = &stages.LevelIds,
          .goldProductStage = &stages.GoldProductStage,
          .missingStageText = missingStageText,
          .allowsGold = allowsGold,
          .isDifficult = flags.IsDifficult == 1,
          .isSample = flags.IsSample == 1,
          .locksShelves = flags.IsOutLockedShelf == 1,
          .hasQuestionMarks = flags.IsOutQuestionMarkBlock == 1};
}

// An id without a row is logged and skipped, and the level goes on with the stages left. The three
// lists grow together, so an index means the same stage in each: ids {5, 6, 7} without a row for 6
// and gold stages {0, 1, 1} give two stages with flags {false, true}.
std::vector<StageInfo> MakeStages(int levelID, const LevelRules& rules) {
  std::vector<StageInfo> stages;
  std::vector<const LevelData*> rows;
  std::vector<bool> goldFlags;
  for (std::size_t i = 0; i < rules.levelIds->size(); ++i) {
    const int id = (*rules.levelIds)[i];
    const LevelData* row = ConfigManager::GetConfigOrEmpty<LevelDataConfig>().FindRow(id);
    if (!row) {
      Log::Error(Format(rules.missingStageText, levelID, id));
      continue;
    }
    StageInfo& stage = stages.emplace_back();
    stage.LevelData = row;
    stage.IsOutLockedShelf = rules.locksShelves;
    stage.QuestionMarkBlockRule = std::make_shared<OutQuestionMarkBlockRule>(levelID, rules.hasQuestionMarks, *row);
    rows.push_back(row);
    // Indexed by the position in the id list, not in stages, which falls behind after a skip. A
    // gold list that is too short means no gold for the rest.
    goldFlags.push_back(i < rules.goldProductStage->size() && (*rules.goldProductStage)[i] == 1);
  }
  engine::Service<GoldProductPort>().SetGoldProductExist(rows, rules.allowsGold, goldFlags);
  return stages;
}

// The result is false in every case, so a caller can log and fail in one return statement.
bool Refuse(const StageInfo& stage, std::string_view reason) {
  Log::Error(Format("LevelData {0}: {1}", stage.LevelData->Id, reason));
  return false;
}

const LevelSceneData* SceneOf(const StageInfo& stage) {
  return ConfigManager::GetConfigOrEmpty<LevelSceneDataConfig>().GetRowData(stage.LevelData->SceneId);
}

void TakePlaces(const engine::SceneObject& model, StageInfo& stage) {
  std::vector<ShelfPlaceHolder*> markers = model.GetComponentsInChildren<ShelfPlaceHolder>(true);
  // Order decides the shelf's index, and the stable sort leaves markers of equal Order as the
  // model listed them. Shelves and Places are then filled in step, so one index fits both.
  std::ranges::stable_sort(markers, {}, &ShelfPlaceHolder::Order);
  for (ShelfPlaceHolder* marker : markers) {
    stage.Shelves.emplace_back(marker);
    stage.Places.push_back(marker->Place());
  }
}

// A layout has no markers, so Shelves stays empty and the places keep the layout's own order.
void TakePlaces(const ShelfLayout& layout, StageInfo& stage) {
  for (const ShelfLayout::Shelf& shelf : layout.Shelves) stage.Places.push_back(shelf.Place);
}

// `model` is the stage's shelf model or its layout.
template <class Model>
bool ReadShelves(const Model* model, StageInfo& stage) {
  if (!model) return Refuse(stage, Format("SceneId {0} has no shelf model", stage.LevelData->SceneId));
  TakePlaces(*model, stage);
  if (std::ranges::count(stage.Places, ShelfType::Common, &ShelfPlace::Type) > 0) return true;
  return Refuse(stage, Format("SceneId {0} has no common shelf", stage.LevelData->SceneId));
}

bool CreateStageStash(StageInfo& stage, const DifficultyLevel& difficulty, int stageIndex, bool isDynamic) {
  if (isDynamic) {
    auto stash = std::make_shared<DynamicStash>(*stage.LevelData, difficulty, stageIndex);
    // A stash without kinds is dropped, which leaves the stage's Stash null and lets the check at
    // the end refuse the stage.
    if (stash->HasKinds()) stage.Stash = std::move(stash);
  } else {
    stage.Stash = CommonStash::CreateStash(*stage.LevelData, stageIndex);
  }
  return (stage.Stash && stage.Stash->Count() > 0) || Refuse(stage, "no goods");
}

}  // namespace

// Waits one frame after each stage's model and one more before the game is made, so two stages
// take three waits. The draft lives in the routine meanwhile, and BuiltGame() is null until the
// last step.
engine::Routine LevelBuilder::CreateGame(bool isNewLevel, int levelID) {
  Draft draft;
  draft.levelID = levelID;
  draft.isNewLevel = isNewLevel;
  scene_.ClearShelfModels();
  bool buildable = SelectStages(draft);
  for (std::size_t i = 0; buildable && i < draft.stages.size(); ++i) {
    const LevelSceneData* row = SceneOf(draft.stages[i]);
    // The room comes from the first stage alone; later stages add only their shelves.
    if (row && i == 0) scene_.ShowRoom(row->RoomRes);
    const LevelScene::Object model = row ? scene_.AddShelfModel(row->ShelfRes) : nullptr;
    co_await engine::NextFrame{};
    // A stage without a scene row arrives here with a null model, and ReadShelves logs and refuses
    // it.
    buildable = ReadShelves(model.Get(), draft.stages[i]);
  }
  // The order of the test matters: a level that is not buildable must not reach
  // GetGameTimeAndInitStash, which can change the player's stored difficulty.
  if (!buildable || !GetGameTimeAndInitStash(draft)) {
    // Models of stages read before the failure are already in the scene and have to go too.
    scene_.ClearShelfModels();
    co_return;
  }
  co_await engine::NextFrame{};
  MakeGame(std::move(draft));
}

std::shared_ptr<Game> LevelBuilder::CreateModel(bool isNewLevel, int levelID) {
  Draft draft;
  draft.levelID = levelID;
  draft.isNewLevel = isNewLevel;
  if (!SelectStages(draft)) return nullptr;
  for (StageInfo& stage : draft.stages) {
    const LevelSceneData* row = SceneOf(stage);
    auto& resources = engine::Service<engine::Resources>();
    const auto layout = row && row->ShelfRes ? resources.Load<ShelfLayout>(row->ShelfRes->Path()) : nullptr;
    if (!ReadShelves(layout.get(), stage)) return nullptr;
  }
  if (GetGameTimeAndInitStash(draft)) MakeGame(std::move(draft));
  // Still null if the stashes were refused, since SelectStages has reset it.
  return game_;
}

bool LevelBuilder::SelectStages(Draft& draft) {
  // Views may keep the replaced game for a while; nothing that it has scheduled may run.
  if (game_) game_->DelayedSteps().Cancel();
  game_.reset();

  const bool isRepeat = !draft.isNewLevel;
  HardDifficultyManager& hard = HardDifficultyManager::Instance();
  LevelRules rules;
  if (const LevelFixed* fixed = LevelSelector::FindFixedLevel(draft.levelID)) {
    // In a fixed level one stage that asks for gold is enough to allow it, while a generated level
    // has a switch of its own in the loop step.
    const bool allowsGold = std::ranges::count(fixed->GoldProductStage, 1) > 0;
    rules = ReadRules(*fixed, *fixed, allowsGold, " levelFixed id:{0},levelData not have level id:{1}");
    isHard_ = hard.IsHardLevel(isRepeat, *fixed, draft.hardLevel);
  } else {
    const LevelLoopStage* step = nullptr;
    const LevelStage* sequence = LevelSelector::Instance().GetLoopLevel(draft.levelID, step);
    if (!sequence) {
      // A step without a sequence means that the loop table had its row and LevelStage did not, so
      // the message names the table to look in.
      Log::Error(Format("levelID:{0}, {1} has no rows", draft.levelID, step ? "LevelStage" : "LevelLoopStage"));
      return false;
    }
    // Reads step without a check, relying on GetLoopLevel to have set it whenever it returns a
    // sequence.
    rules = ReadRules(*step, *sequence, step->GoldProductExist == 1, "levelID:{0}, levelData not have level id:{1}");
    isHard_ = hard.IsHardLevel(isRepeat, draft.levelID, *step, draft.hardLevel);
    // Fixed levels leave the draft's correction at 0.
    draft.difficultyCorrection = step->DifficultyCorrection;
  }
  isDifficult_ = rules.isDifficult;
  // Must happen before GetGameTimeAndInitStash, which asks the same manager whether difficulty is
  // dynamic.
  if (isHard_)
    DynamicDifficultyManager::Instance().SetHardLevel();
  else
    DynamicDifficultyManager::Instance().SetDifficultyStageData(rules.isSample);

  draft.stages = MakeStages(draft.levelID, rules);
  if (draft.stages.empty()) Log::Error("not have stageInfos");
  return !draft.stages.empty();
}

bool LevelBuilder::GetGameTimeAndInitStash(Draft& draft) const {
  DynamicDifficultyManager& dynamic = DynamicDifficultyManager::Instance();
  const bool isDynamic = isHard_ || dynamic.IsDynamicDifficultyControl();
  // Only the first play of a dynamic level that is not hard shifts the player's stored difficulty;
  // a repeat would otherwise add the correction again.
  const bool corrects = isDynamic && !isHard_ && draft.isNewLevel;
  // Read ahead of the correction, so that refuse can put the old value back.
  const int levelBefore = data::DB::User().DifficultyLevel();
  if (corrects) dynamic.DifficultyLevelChange(draft.difficultyCorrection);
  // A refused level stays new, and must not be corrected again at every attempt.
  const auto refuse = [&] {
    if (corrects) data::DB::User().SetDifficultyLevel(levelBefore);
    return false;
  };

  // Looked up after the correction, so the rows already reflect it. There is one row per stage, in
  // stage order.
  const std::vector<const DifficultyLevel*> rows = GetLevelDateDifficulty(draft, isDynamic);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) {
      Log::Error(Format("load dynamic difficulty error. difficultyLevel {0} GetFixedDifficultyLevel{1}",
                        data::DB::User().DifficultyLevel(),
                        dynamic.GetFixedDifficultyLevel(rows.size() > 1 && i == 0)));
      return refuse();
    }
    StageInfo& stage = draft.stages[i];
    if (!CreateStageStash(stage, *rows[i], static_cast<int>(i), isDynamic)) return refuse();
    const LevelData& row = *stage.LevelData;
    // A time in the table wins; otherwise it follows from the goods: 60 products at a
    // GroupDuration of 2 give 120 seconds. The stages' times add up to one clock for the level.
    draft.seconds += row.Time > 0 ? row.Time : row.TotalProductCount * rows[i]->GroupDuration;
  }
  // Added once per level, not once per stage.
  draft.seconds += engine::Service<BoosterPort>().GetTimeChangeValue();
  return true;
}

// A null entry stands for a difficulty that was not found; the caller logs it and refuses the
// level.
std::vector<const DifficultyLevel*> LevelBuilder::GetLevelDateDifficulty(const Draft& draft, bool isDynamic) const {
  DynamicDifficultyManager& dynamic = DynamicDifficultyManager::Instance();
  std::vector<const DifficultyLevel*> rows;
  for (const StageInfo& stage : draft.stages) {
    if (isHard_) {
      rows.push_back(HardDifficultyManager::Instance().GetHardDifficultyLevel(draft.hardLevel));
    } else if (isDynamic) {
      // No fix on top: since the level's first play the player's stored difficulty has held its correction.
      const bool isFirstStage = draft.stages.size() > 1 && rows.empty();
      // rows is empty only at the first stage, so the flag is true at most once, and never for a
      // level with a single stage.
      rows.push_back(dynamic.InitLevelDifficulty(0, stage.LevelData->TotalProductCount, isFirstStage));
    } else {
      rows.push_back(dynamic.GetFirstDifficultyLevel());
    }
  }
  return rows;
}

void LevelBuilder::MakeGame(Draft draft) {
  // Only the stages are moved out of the draft; the fields read below are still intact.
  game_ = std::make_shared<Game>(std::move(draft.stages));
  game_->SetCurrentLevel(draft.levelID);
  game_->InitSetTime(static_cast<float>(draft.seconds));
  // This is the id of a LevelData row, unlike the level number given to SetCurrentLevel, and it
  // can be read only once the game has its stages.
  game_->SetOriginalLevelID(game_->LevelData().Id);
}

}  // namespace puzzle
