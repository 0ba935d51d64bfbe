#pragma once
// The festival theme: whether it is in use, and the resource a key names under it.
#include <memory>
#include <string>

#include "engine/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/singletons/singleton.h"

namespace screens {

class SkinSystemManager : public foundation::Singleton<SkinSystemManager> {
 public:
  static constexpr const char* kSettingsDialog = "Prefabs/SettingsDialog";
  static constexpr const char* kFestivalSettingsDialog = "Prefabs/SettingsDialogChristmas";

  // Once per start, after the configuration has loaded: a new festival switches the theme on once.
  void InitData();

  bool ThemeStage() const;
  // A bound that does not parse keeps the window closed.
  bool IsSkinSystemTimeOpen() const;
  bool IsSkinSystemTimeOut() const;
  bool IsDuringTheFestival() const { return IsSkinSystemTimeOpen() && !IsSkinSystemTimeOut(); }
  void ChangeTheme();

  std::string GetSettingsDialog() const;
  // The festival name while the theme is in use and the key has one, else the normal name; empty for a key
  // that is not in the table.
  std::string GetResourceName(const std::string& key) const;
  // Null, logged, when the name is empty or nothing loads.
  template <class T>
  std::shared_ptr<T> LoadByKey(const std::string& key) const {
    const std::string name = GetResourceName(key);
    std::shared_ptr<T> found = name.empty() ? nullptr : engine::Service<engine::Resources>().TryLoad<T>(name);
    if (!found) LogLoadError(key);
    return found;
  }

  engine::SpritePtr GetHighGiftIconSprite() const { return LoadByKey<engine::Sprite>("HighGiftIcon"); }
  engine::SpritePtr GetLowGiftIconSprite() const { return LoadByKey<engine::Sprite>("LowGiftIcon"); }
  std::shared_ptr<engine::Template> GetBattlePassIcon() const { return LoadByKey<engine::Template>("BattlePassIcon"); }
  engine::SpritePtr GetProgressBackground() const {
    return LoadByKey<engine::Sprite>("GoldBlockProgressBackground");
  }
  std::string GetStorePropGiftKey(int index) const { return "StorePropGift" + std::to_string(index); }
  std::string GetVictoriesActivityDialogPath() const { return GetResourceName("VictoriesActivityDialog"); }
  std::string GetVictoriesActivityStartNoticeDialogPath() const {
    return GetResourceName("VictoriesActivityStartNoticeDialog");
  }
  std::string GetVictoriesActivityHelpDialogPath() const { return GetResourceName("VictoriesActivityHelpDialog"); }
  std::string GetGoldBlockBox() const { return GetResourceName("GoldBlockBox"); }
  std::string GetPigBankDialog() const { return GetResourceName("PigBankDialog"); }
  std::string GetStarActivityActivationBox() const { return GetResourceName("StarActivityActivationBox"); }
  std::string GetStarActivityEndingBox() const { return GetResourceName("StarActivityEndingBox"); }
  // By id, without the table.
  std::string GetCardkeySpritePath(int id) const;

 private:
  static void LogLoadError(const std::string& key);
};

}  // namespace screens
