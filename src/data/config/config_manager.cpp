/*
 * Loads the configuration files one after another, parses each into the class attached under its
 * name and keeps the results in a registry. LoadConfigs empties the registry, awaits the tables,
 * then the constants, and last runs the data initialisers, which can therefore look up whatever
 * has loaded. Replaced objects stay in owned_, so pointers handed out earlier remain valid.
 */
#include "data/config/config_manager.h"

#include "data/labels/user_label_manager.h"
#include "engine/log.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_bundle_recorder.h"
#include "shell/assets/asset_bundle_utils.h"

namespace data {
namespace {

using Text = std::shared_ptr<engine::TextAsset>;

// Stands in for the class of a file that no feature has attached yet; the file's shape is still checked.
class UnclaimedConfig : public ConfigBase {
 public:
  explicit UnclaimedConfig(std::string_view name) : name_(name) {}

  void ParseConfigure(std::string_view text) override {
    const auto table = std::ranges::find(TableFiles(), name_, &TableFile::name);
    // With no declared keys, line widths and repeated keys are still checked but nothing is
    // stored.
    if (table == TableFiles().end()) return ParseConstants(name_, text, {});
    // One string takes the value of each column in turn, and rows are always accepted, so repeated
    // keys go unreported here.
    std::string cell;
    ParseTable(
        name_, text, FieldList(table->columns, Field("", cell)), [] {}, [] { return true; });
  }

 private:
  std::string_view name_;
};

// Writes through pointers to the caller's objects, which must live until the routine has finished.
engine::Routine LoadText(std::string path, shell::AssetBundleRecorder* bundles, Text* text) {
  std::string bundleName, assetName;
  if (!shell::AssetBundleUtils::ResolveAssetPath(path, bundleName, assetName)) {
    ConfigBase::LogError("Configuration path names no bundle: \"" + path + "\"");
    co_return;
  }
  const auto load = shell::AssetBundleManager::Instance().LoadAssetAsync<engine::TextAsset>(bundleName, assetName);
  while (!load->IsDone()) co_await engine::NextFrame{};
  // Recorded even when the bundle opened but the asset was not found in it.
  if (load->bundle) bundles->RecordAssetBundle(bundleName);
  *text = load->asset;
}

// One feature's failure must not keep the game from loading.
void Guarded(const std::string& what, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ConfigBase::LogError(what + " failed: " + error.what());
  }
}

}  // namespace

const ConfigBase* ConfigManager::Find(std::string_view name) const {
  const auto it = configs_.find(name);
  return it == configs_.end() ? nullptr : it->second;
}

void ConfigManager::Register(std::string_view name, std::unique_ptr<ConfigBase> config) {
  // The registry keeps `name` as a view, so its characters must outlive the entry.
  configs_[name] = owned_.emplace_back(std::move(config)).get();
}

void ConfigManager::ClearConfigs() {
  configs_.clear();
  for (const auto& clear : clearHooks_) clear();
}

engine::Routine ConfigManager::LoadConfig(std::string_view name, std::string path, bool mergeReplace,
                                          shell::AssetBundleRecorder* bundles) {
  const std::string replaced = UserLabelManager::Instance().GetReplacement(path);
  Text text, original;
  co_await LoadText(replaced, bundles, &text);
  if (!text) co_return;
  // Only constants merge: a replacement table stands alone, while a replacement constant file may
  // list just the keys it changes.
  if (mergeReplace && replaced != path) co_await LoadText(path, bundles, &original);

  Guarded("Config:" + replaced, [&] {
    const auto factory = factories_.find(name);
    std::unique_ptr<ConfigBase> config =
        factory != factories_.end() ? factory->second() : std::make_unique<UnclaimedConfig>(name);
    // The order matters: with A=5 and B=9 in the original and A=7 in the replacement, the result
    // is 7 and 9.
    if (original) config->ParseConfigure(original->text);
    config->ParseConfigure(text->text);
    // Registered after parsing, so an exception leaves no half-filled object in the registry.
    Register(name, std::move(config));
  });
}

engine::Routine ConfigManager::LoadTable(std::string_view name, shell::AssetBundleRecorder* bundles) {
  engine::Log::Info("LoadTable  fileNameProperty:" + std::string(name) + "Config");
  return LoadConfig(name, std::string(DefaultTableBundle).append(name), false, bundles);
}

engine::Routine ConfigManager::LoadConst(std::string_view name, shell::AssetBundleRecorder* bundles) {
  return LoadConfig(name, std::string(DefaultConstBundle).append(name), true, bundles);
}

engine::Routine ConfigManager::LoadConfigs() {
  // Cleared before the first wait, so a request made during the load is kept for the next one.
  needReload_ = false;
  ClearConfigs();
  loaded_ = false;

  shell::AssetBundleRecorder bundles;  // each is read once and stays open until the load ends
  for (const TableFile& table : TableFiles()) co_await LoadTable(table.name, &bundles);
  for (const std::string_view name : ConstFiles()) co_await LoadConst(name, &bundles);
  // The map is ordered by slot, so initialisers run in slot order whatever the order of their
  // registration, and one that throws does not stop the rest.
  for (const auto& [slot, init] : dataInits_)
    Guarded("Data initialisation " + std::to_string(static_cast<int>(slot) + 1), init);
  loaded_ = true;
}

}  // namespace data
