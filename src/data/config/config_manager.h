#pragma once
// Loads every table and constant file and keeps the parsed objects.
//
// A layer's Install() attaches its classes and hooks; load_order.h fixes when each is read and called:
//   ConfigManager::Attach<ReviveConfig, LevelViewConst>();
//   ConfigManager::OnDataInit(DataInit::ReviveManager, [] { ReviveManager::Instance().InitData(); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/config/config_base.h"
#include "data/config/load_order.h"
#include "engine/routine.h"
#include "foundation/singletons/singleton.h"

namespace shell {
class AssetBundleRecorder;
}

namespace data {

class ConfigManager : public foundation::Singleton<ConfigManager> {
 public:
  static constexpr std::string_view DefaultTableBundle = "config/tables/";
  static constexpr std::string_view DefaultConstBundle = "config/const/";

  // Null before the first load or when the file was missing. The object and its rows stay valid as long as the
  // engine runs, also after a later load has replaced them.
  template <class T>
  static const T* GetConfig() {
    return dynamic_cast<const T*>(Instance().Find(T::ConfigName));
  }
  // The same with an empty table, or all-zero constants, in place of null.
  template <class T>
  static const T& GetConfigOrEmpty() {
    static const T kEmpty{};
    const T* config = GetConfig<T>();
    return config ? *config : kEmpty;
  }

  // Makes each T the class that its file is parsed into.
  template <class... T>
  static void Attach() {
    ((Instance().factories_[T::ConfigName] = [] { return std::make_unique<T>(); }), ...);
  }
  static void OnDataInit(DataInit slot, std::function<void()> init) { Instance().dataInits_[slot] = std::move(init); }
  // For catalogues that ClearConfigs empties along with the registry.
  static void OnClear(std::function<void()> clear) { Instance().clearHooks_.push_back(std::move(clear)); }

  // Reads every file, one at a time, then runs the data initialisation.
  engine::Routine LoadConfigs();
  void ClearConfigs();
  bool Loaded() const { return loaded_; }

  // Set when the player's segment has changed: the configuration is loaded again before the next level.
  bool NeedReloadConfig() const { return needReload_; }
  void SetNeedReloadConfig(bool need) { needReload_ = need; }

  // Puts an object in the registry under its file name, in place of any earlier one.
  void Register(std::string_view name, std::unique_ptr<ConfigBase> config);

 private:
  const ConfigBase* Find(std::string_view name) const;
  engine::Routine LoadTable(std::string_view name, shell::AssetBundleRecorder* bundles);
  engine::Routine LoadConst(std::string_view name, shell::AssetBundleRecorder* bundles);
  engine::Routine LoadConfig(std::string_view name, std::string path, bool mergeReplace,
                             shell::AssetBundleRecorder* bundles);

  std::unordered_map<std::string_view, std::function<std::unique_ptr<ConfigBase>()>> factories_;
  std::map<DataInit, std::function<void()>> dataInits_;
  std::vector<std::function<void()>> clearHooks_;
  std::unordered_map<std::string_view, const ConfigBase*> configs_;
  // Earlier loads too: a level or a manager may still point at their rows.
  std::vector<std::unique_ptr<ConfigBase>> owned_;
  bool loaded_ = false;
  bool needReload_ = false;
};

}  // namespace data
