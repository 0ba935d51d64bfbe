/*
 * Turns the highest passed level into a background path, loads that sprite and announces the
 * result. UpdateBackground runs the chain: ChoosePath reads the constants and the stored position,
 * Load serves the sprite from the cache or the bundle, and then the event goes out. The
 * configuration has to be loaded before, since both steps read BackgroundConst.
 */
#include "screens/home/background_controller.h"

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "screens/home/background_tables.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_bundle_utils.h"

namespace screens {
namespace {

using data::ConfigManager;
using data::DB;

// Null when the path cannot be resolved into bundle and asset; Load treats that like a failed
// load.
engine::SpritePtr LoadSprite(const std::string& path) {
  std::string bundle, asset;
  if (!shell::AssetBundleUtils::ResolveAssetPath(path, bundle, asset)) return nullptr;
  return shell::AssetBundleManager::Instance().LoadAsset<engine::Sprite>(bundle, asset);
}

}  // namespace

void BackgroundController::InitData() {
  backgroundCache_.clear();
  reportedBadRotation_ = false;
  UpdateBackground();
}

void BackgroundController::UpdateBackground() {
  backGroundSprite_ = Load(ChoosePath());
  if (backGroundSprite_)
    engine::Service<data::AnalyticsPort>().UserSet({{"MainSceneSkinName", backGroundSprite_->Name()}});
  // Sent even when no sprite loaded, so listeners must cope with a null BackGroundSprite.
  foundation::EventDispatcher::DispatchEvent<UpdateBackgroundEvent>(this);
}

std::string BackgroundController::ChoosePath() {
  const BackgroundConst& c = ConfigManager::GetConfigOrEmpty<BackgroundConst>();
  const std::vector<int>& group = c.MainSceneSkinGroup;
  const int maxPassed = DB::User().MaxPassedLevel();
  const int passLevel = maxPassed - c.MainSceneSkinReplaceUnlockLevel;
  // Without a step or a group no background can be chosen: the default shows and the stored position stays.
  if (c.MainSceneSkinControl <= 0 || group.empty()) {
    if (c.MainSceneSkinReplaceIsOpen == 1 && !reportedBadRotation_)
      engine::Log::Error("BackgroundConst: MainSceneSkinControl must be above 0 and MainSceneSkinGroup not empty");
    reportedBadRotation_ = true;
    return c.MainSceneSkinDefault;
  }
  if (passLevel >= 0) {
    // With an unlock level of 10, a step of 5 and three backgrounds, a highest passed level of 27
    // gives 17 / 5 = 3 and 3 % 3 = 0, the first one again. The position is stored even while
    // rotation is switched off.
    const int index = passLevel / c.MainSceneSkinControl % static_cast<int>(group.size());
    if (index != DB::Account().BackgroundIndex()) DB::Account().SetBackgroundIndex(index);
  }
  if (passLevel < 0 || c.MainSceneSkinReplaceIsOpen != 1) return c.MainSceneSkinDefault;
  const int index = DB::Account().BackgroundIndex();
  if (index < 0 || index >= static_cast<int>(group.size())) return c.MainSceneSkinDefault;
  const auto* table = ConfigManager::GetConfig<BackGroundResourceConfig>();
  const BackGroundResource* row = table ? table->GetRowData(group[index]) : nullptr;
  return row ? row->Path : c.MainSceneSkinDefault;
}

engine::SpritePtr BackgroundController::Load(std::string path) {
  if (const auto cached = backgroundCache_.find(path); cached != backgroundCache_.end()) return cached->second;
  engine::SpritePtr sprite = LoadSprite(path);
  if (!sprite) {
    const std::string& fallback = ConfigManager::GetConfigOrEmpty<BackgroundConst>().MainSceneSkinDefault;
    if (path != fallback) {
      engine::Log::Error("BackGroundResource: the background " + path + " did not load; the default shows");
      // From here on the default's own path is the cache key, so the default sprite is not stored
      // under the path that failed, and that path is tried again next time.
      path = fallback;
      if (const auto cached = backgroundCache_.find(path); cached != backgroundCache_.end()) return cached->second;
      sprite = LoadSprite(path);
    }
  }
  if (sprite) backgroundCache_.emplace(path, sprite);
  return sprite;
}

}  // namespace screens
