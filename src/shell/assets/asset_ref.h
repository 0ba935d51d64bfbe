#pragma once
// A configuration value that names one bundle asset, loads it on first use and counts its users.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "shell/assets/asset_bundle_manager.h"

namespace shell {

class AssetRef {
 public:
  // "bundle/path/asset"; null for a blank text or one without "/".
  static std::shared_ptr<AssetRef> Parse(std::string_view content);
  AssetRef(std::string assetBundlePath, std::string assetName)
      : assetBundlePath_(std::move(assetBundlePath)), assetName_(std::move(assetName)) {}
  AssetRef(const AssetRef&) = delete;
  AssetRef& operator=(const AssetRef&) = delete;

  const std::string& AssetBundlePath() const { return assetBundlePath_; }
  const std::string& AssetName() const { return assetName_; }
  std::string Path() const { return assetBundlePath_ + "/" + assetName_; }

  // Balance each load that gave an asset with one Release; all users share one reference on the bundle.
  template <class T>
  std::shared_ptr<T> Load() {
    if (!Held()) Hold(AssetBundleManager::Instance().LoadAsset<T>(assetBundlePath_, assetName_), typeid(T));
    return std::static_pointer_cast<T>(Take(typeid(T)));
  }
  // Does nothing without an unbalanced load; safe while the engine shuts down.
  void Release();

 private:
  bool Held() const;
  void Hold(std::shared_ptr<void> asset, std::type_index type);
  std::shared_ptr<void> Take(std::type_index type);

  std::string assetBundlePath_;
  std::string assetName_;
  std::shared_ptr<void> asset_;
  std::type_index type_ = typeid(void);
  std::shared_ptr<engine::AssetBundle> bundle_;  // null for an asset that is built into the program
  int refCounter_ = 0;
};

}  // namespace shell
