#pragma once
// The asynchronous loads of AssetBundleManager. A routine waits on one with co_await, then reads its result.
// An operation that ends with a `bundle` holds one reference on it, which its caller gives back.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/asset_bundle.h"
#include "engine/routine.h"

namespace shell {

template <class T>
std::vector<std::shared_ptr<T>> CastAssets(const engine::AssetBundle::Assets& assets) {
  std::vector<std::shared_ptr<T>> typed;
  for (const auto& asset : assets) typed.push_back(std::static_pointer_cast<T>(asset));
  return typed;
}

class AssetBundleLoadOperation : public engine::AsyncOperation {
 public:
  bool IsDone() const override { return done_; }

  std::string bundleName;
  bool persistent = false;
  std::shared_ptr<engine::AssetBundle> bundle;

 protected:
  explicit AssetBundleLoadOperation(std::string name) : bundleName(std::move(name)) {}

 private:
  friend class AssetBundleManager;
  bool done_ = false;
};

class LoadAssetBundleOperation : public AssetBundleLoadOperation {
 public:
  LoadAssetBundleOperation(std::string name, bool keep) : AssetBundleLoadOperation(std::move(name)) {
    persistent = keep;
  }
};

// A load of assets of one type, whatever the type.
class TypedLoadOperation : public AssetBundleLoadOperation {
 public:
  std::string assetName;

 protected:
  TypedLoadOperation(std::string bundle, std::string asset, std::type_index type)
      : AssetBundleLoadOperation(std::move(bundle)), assetName(std::move(asset)), type_(type) {}

 private:
  friend class AssetBundleManager;
  virtual void Take(const engine::AssetBundle::Assets& assets) = 0;
  std::type_index type_;
};

template <class T>
class LoadAssetOperation : public TypedLoadOperation {
 public:
  LoadAssetOperation(std::string bundle, std::string asset)
      : TypedLoadOperation(std::move(bundle), std::move(asset), typeid(T)) {}

  // Points an operation that has not started at another asset.
  void Setup(std::string newBundleName, std::string newAssetName) {
    bundleName = std::move(newBundleName);
    assetName = std::move(newAssetName);
    bundle.reset();
    asset.reset();
  }

  std::shared_ptr<T> asset;

 private:
  void Take(const engine::AssetBundle::Assets& assets) override {
    if (!assets.empty()) asset = std::static_pointer_cast<T>(assets.front());
  }
};

template <class T>
class LoadMultiAssetsOperation : public TypedLoadOperation {
 public:
  LoadMultiAssetsOperation(std::string bundle, std::string asset)
      : TypedLoadOperation(std::move(bundle), std::move(asset), typeid(T)) {}

  std::vector<std::shared_ptr<T>> assets;

 private:
  void Take(const engine::AssetBundle::Assets& loaded) override { assets = CastAssets<T>(loaded); }
};

class LoadLevelOperation : public AssetBundleLoadOperation {
 public:
  LoadLevelOperation(std::string bundle, std::string level, bool add)
      : AssetBundleLoadOperation(std::move(bundle)), levelName(std::move(level)), additive(add) {}

  std::string levelName;
  bool additive;
};

}  // namespace shell
