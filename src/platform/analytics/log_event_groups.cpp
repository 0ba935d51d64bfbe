// The property groups that many events share.
#include <algorithm>

#include "data/db.h"
#include "data/labels/user_label_manager.h"
#include "data/records/ads_data.h"
#include "data/records/bag.h"
#include "data/records/booster_info.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "platform/analytics/log_event.h"
#include "play/flow/game_manager.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/model/game.h"
#include "puzzle/stash/dynamic_stash.h"
#include "puzzle/tables/level_tables.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/ui/layer_manager.h"

namespace platform {
namespace {

using data::DB;
using data::PropID;

}  // namespace

// Uses InstanceOrNull so that reporting also works when no game manager exists. The result can be
// null in a menu, and the groups below replace it with a default.
const puzzle::Game* LogEvent::RunningGame() {
  const play::GameManager* manager = play::GameManager::InstanceOrNull();
  return manager ? manager->Game() : nullptr;
}

data::AnalyticsPort& LogEvent::CommonAttr(bool b_max) {
  // With b_max the level is the highest one passed, otherwise the current one. Both go out under
  // the same key, so the event itself doesn't tell which was chosen.
  AddValue("Level_ID", b_max ? DB::User().MaxPassedLevel() : DB::User().GetCurrentLevel());
  return IsNew();
}

// Today counts before the start-up's bookkeeping has raised the play days: the first day's sign-in is new too.
data::AnalyticsPort& LogEvent::IsNew() { return AddValue("IsNew", DB::AdsData().PlayDaysToday() == 1); }
data::AnalyticsPort& LogEvent::CurrentLevel() { return AddValue("Level_ID", DB::User().GetCurrentLevel()); }
data::AnalyticsPort& LogEvent::MaxLevel() { return AddValue("Level_ID", DB::User().MaxPassedLevel()); }

// Reads the bag at the time of the call. To report the balance after a purchase or a spend, apply
// the change first.
data::AnalyticsPort& LogEvent::NowMoneyAndPropCount() {
  AddValue("NowItemHint", DB::Bag().GetProp(PropID::Hint));
  AddValue("NowItemFrozen", DB::Bag().GetProp(PropID::Freeze));
  return AddValue("NowGoldNum", DB::Bag().GetProp(PropID::Money));
}

data::AnalyticsPort& LogEvent::GetUserLabelInfo() {
  const auto& labels = data::UserLabelManager::Instance();
  // Without a matched rule the group is an empty text, so the property is still present.
  AddValue("Group", labels.MatchedRule() ? labels.MatchedRule()->Name() : std::string());
  std::string names;
  // Joins the label names with no separator and leaves their values out: labels "A" and "B" give
  // "AB".
  for (const auto& [name, value] : labels.Labels().Labels()) names += name;
  return AddValue("Label", names);
}

// Adds "OpenUI" only when the layer has a controller with current content. Otherwise the event
// goes on without the property.
data::AnalyticsPort& LogEvent::LogOpenUI(int layer) {
  const shell::LayerManager* layers = shell::LayerManager::InstanceOrNull();
  const shell::LayerControllerBase* controller = layers ? layers->GetLayerController(layer) : nullptr;
  if (controller && controller->ContentCount() > 0)
    if (const shell::LayerContent* content = controller->CurrentContent()) AddValue("OpenUI", content->Object().Name());
  return *this;
}

data::AnalyticsPort& LogEvent::CurrentUI() {
  const shell::LayerManager* layers = shell::LayerManager::InstanceOrNull();
  // The order decides which screen is named: a popup comes before the level, and the level before
  // the home screen. The first visible layer ends the search even if LogOpenUI finds no content in
  // it, so "Unknown" means that none of the three is visible.
  for (const int layer : {shell::LayerEnum::Popup, shell::LayerEnum::GamePlay, shell::LayerEnum::Main})
    if (layers && layers->IsLayerVisible(layer)) return LogOpenUI(layer);
  return AddValue("OpenUI", std::string("Unknown"));
}

data::AnalyticsPort& LogEvent::ResourceVersion() {
  return AddValue("ResourceVersion", shell::AssetBundleManager::Instance().VersionNumber());
}

data::AnalyticsPort& LogEvent::OriginalLevelId() {
  const puzzle::Game* game = RunningGame();
  // 0 stands for no running level; LevelSceneId uses the same default.
  return AddValue("OriginalLevel_ID", game ? game->OriginalLevelID() : 0);
}

data::AnalyticsPort& LogEvent::LevelSceneId() {
  const puzzle::Game* game = RunningGame();
  return AddValue("LevelScene", game ? game->LevelData().SceneId : 0);
}

data::AnalyticsPort& LogEvent::LevelStage() {
  const puzzle::Game* game = RunningGame();
  // Stages count from 0 in the model and from 1 in the report, so stage 0 is sent as 1. With no
  // level running, 1 is sent too.
  return AddValue("LevelStage", game ? game->CurrentStage() + 1 : 1);
}

data::AnalyticsPort& LogEvent::LevelGameType() {
  // Looks at the game only while the stored type is empty. A call made with no level running
  // therefore stores "Normal", and that answer stays until the field is cleared.
  if (levelGameType_.empty()) {
    const puzzle::Game* game = RunningGame();
    levelGameType_ = game && game->IsMoreStage() ? "InLevel" : "Normal";
  }
  return AddValue("LevelGameType", levelGameType_);
}

data::AnalyticsPort& LogEvent::AddGameType() { return AddValue("GameType", std::string("Default")); }

data::AnalyticsPort& LogEvent::BoosterInfo() {
  const data::BoosterInfo& boosters = DB::BoosterInfo();
  AddValue("VictoryBoosterStage", boosters.CurrentIndex());
  // The flags are sent as the numbers 1 and 0, not as booleans. Keep that type, since the property
  // is already reported as a number.
  AddValue("BoostBasket", boosters.ShoppingCartIsUsing() ? 1 : 0);
  AddValue("BoostWatch", boosters.ExtraTimeIsUsing() ? 1 : 0);
  return AddValue("BoostStar", boosters.StarDoubleIsUsing() ? 1 : 0);
}

data::AnalyticsPort& LogEvent::DifficultyLevelAndId() {
  const auto& difficulty = puzzle::DynamicDifficultyManager::Instance();
  // Both branches write the same four keys, so the event has the same shape with or without a
  // difficulty row. Without one, the user's level is sent as 0 whatever the record holds.
  if (const puzzle::DifficultyLevel* row = difficulty.DifficultyLevel()) {
    AddValue("DifficultyLevel", row->LevelIndex);
    AddValue("DifficultyId", row->Id);
    AddValue("LevelDifficultyType", std::string(difficulty.IsLoginFix() ? "DifficultyLoginFix" : "Normal"));
    AddValue("UserDifficultyLevel", DB::User().DifficultyLevel());
  } else {
    AddValue("DifficultyLevel", 0);
    AddValue("DifficultyId", 0);
    AddValue("LevelDifficultyType", std::string("Normal"));
    AddValue("UserDifficultyLevel", 0);
  }
  AddValue("DifficultyStage", DB::User().DifficultyStage());
  return AddValue("isSample", difficulty.IsSampleLevel() ? 1 : 0);
}

data::AnalyticsPort& LogEvent::DifficultyDetails() {
  // "None" stays in place unless a difficulty row, a running game and a dynamic stash are all
  // present.
  std::string normal = "None", push = "None";
  const puzzle::Game* game = RunningGame();
  if (puzzle::DynamicDifficultyManager::Instance().DifficultyLevel() && game) {
    const puzzle::StageInfo& stage = game->StageInfos()[game->CurrentStage()];
    // The cast gives null for any other kind of stash, which leaves both texts at "None".
    if (const auto* stash = dynamic_cast<const puzzle::DynamicStash*>(stage.Stash.get())) {
      normal = stash->GetWeights(false);
      const bool single = std::any_of(stage.Places.begin(), stage.Places.end(),
                                      [](const auto& place) { return place.Type == puzzle::ShelfType::Single; });
      // The push weights are reported only if the stage has at least one Single shelf.
      if (single) push = stash->GetWeights(true);
    }
  }
  AddValue("DifficultyDetailsNormal", normal);
  return AddValue("DifficultyDetailsPush", push);
}

data::AnalyticsPort& LogEvent::AddGiftStall() { return AddValue("GiftStall", DB::GiftStalls().CurrentStall()); }

}  // namespace platform
