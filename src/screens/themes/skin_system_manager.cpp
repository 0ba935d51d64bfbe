#include "screens/themes/skin_system_manager.h"

#include <optional>

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/settings.h"
#include "engine/log.h"
#include "foundation/logging/logs.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "screens/themes/resource_config.h"

namespace screens {
namespace {

using data::DB;
using foundation::DateTime;

const data::CommonConst& Common() { return data::ConfigManager::GetConfigOrEmpty<data::CommonConst>(); }

// The digits are UTC. A bound that does not parse is logged and gives nothing.
std::optional<DateTime> Bound(const std::string& text) {
  auto time = DateTime::TryParseExact(text, foundation::TimeUtils::TimeFormatFull, foundation::DateTimeKind::Utc);
  if (!time) engine::Log::Error("时间配置错误");
  return time;
}

bool IsPast(const std::string& bound, bool whenUnreadable) {
  const std::optional<DateTime> time = Bound(bound);
  return time ? DateTime::UtcNow().Ticks() > time->Ticks() : whenUnreadable;
}

}  // namespace

void SkinSystemManager::InitData() {
  if (IsSkinSystemTimeOut()) {
    DB::Settings().SetUseTheme(false);
    return;
  }
  if (DB::Settings().Theme() == Common().ThemeInfo || !IsSkinSystemTimeOpen()) return;
  DB::Settings().SetTheme(Common().ThemeInfo);
  DB::Settings().SetUseTheme(true);
}

bool SkinSystemManager::ThemeStage() const { return DB::Settings().UseTheme(); }

bool SkinSystemManager::IsSkinSystemTimeOpen() const { return IsPast(Common().SkinSystemTimeOpen, false); }

bool SkinSystemManager::IsSkinSystemTimeOut() const { return IsPast(Common().SkinSystemTimeOut, true); }

void SkinSystemManager::ChangeTheme() {
  DB::Settings().SetTheme(Common().ThemeInfo);
  DB::Settings().SetUseTheme(!DB::Settings().UseTheme());
}

std::string SkinSystemManager::GetSettingsDialog() const {
  return IsDuringTheFestival() ? kFestivalSettingsDialog : kSettingsDialog;
}

std::string SkinSystemManager::GetResourceName(const std::string& key) const {
  const auto* table = data::ConfigManager::GetConfig<ResourceConfig>();
  const Resource* row = table ? table->GetRowData(key) : nullptr;
  if (!row) return {};
  if (ThemeStage() && !row->ActivityName.empty()) return row->ActivityName;
  return row->NormalName;
}

std::string SkinSystemManager::GetCardkeySpritePath(int id) const {
  return (ThemeStage() ? "Sprites/Icon/propFestival" : "Sprites/Icon/prop") + std::to_string(id);
}

void SkinSystemManager::LogLoadError(const std::string& key) {
  foundation::Logs::Game().Info("load error file:" + key);
}

}  // namespace screens
