/*
 * Groups the config's revive rows by revive count and draws a random row from the group that fits.
 * InitData has to run before GetReviveInfo, and the map keeps pointers to the rows, so it is good
 * only while those rows stay in place.
 */
#include "play/flow/revive_manager.h"

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "engine/log.h"
#include "foundation/helpers/list_extend.h"
#include "play/flow/game_manager.h"

namespace play {

using data::ConfigManager;

void ReviveManager::InitData() {
  reviveDictionary_.clear();
  for (const Revive& row : ConfigManager::GetConfigOrEmpty<ReviveConfig>().Rows())
    reviveDictionary_[row.SeviveTimes].push_back(&row);
}

const Revive* ReviveManager::GetReviveInfo(int times) const {
  if (reviveDictionary_.empty()) {
    engine::Log::Error("Config:Revive has no rows");
    return nullptr;
  }
  const int openLevel = ConfigManager::GetConfigOrEmpty<data::CommonConst>().ReviveSendPropOpenLevel;
  // Below the open level the count is ignored and the group with the smallest key is used.
  if (GameManager::Instance().CurrentLevel() < openLevel) return GetRandomReviveInList(GetValueInDictionary(false));
  const auto group = reviveDictionary_.find(times);
  // With groups 0, 1 and 2, a count of 5 finds no group and falls back to group 2.
  return GetRandomReviveInList(group != reviveDictionary_.end() ? group->second : GetValueInDictionary(true));
}

ReviveManager::Rows ReviveManager::GetValueInDictionary(bool biggest) const {
  if (reviveDictionary_.empty()) return {};
  return biggest ? reviveDictionary_.rbegin()->second : reviveDictionary_.begin()->second;
}

const Revive* ReviveManager::GetRandomReviveInList(const Rows& list) {
  return list.empty() ? nullptr : foundation::ListExtend::Random(list);
}

}  // namespace play
