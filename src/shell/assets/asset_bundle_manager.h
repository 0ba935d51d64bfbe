#pragma once
// The one owner of the asset bundles: loads them with their dependencies, counts references, and loads assets.
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons/node_singleton.h"
#include "shell/assets/bundle_catalog.h"
#include "shell/assets/load_operations.h"

namespace shell {

class BundleUpdater;

class AssetBundleManager : public foundation::NodeSingleton<AssetBundleManager>, public BundleCatalog {
 public:
  using BundlePtr = std::shared_ptr<engine::AssetBundle>;

  // Reads the version file and makes the bundles the source of the engine's resources.
  void Init(const std::string& localVersionFilePath, std::string password);

  // Bundles. A load that gives a bundle takes one reference; a persistent bundle ignores releases.
  BundlePtr LoadAssetBundle(const std::string& bundleName, bool persistent = false);
  std::shared_ptr<LoadAssetBundleOperation> LoadAssetBundleAsync(const std::string& bundleName,
                                                                 bool persistent = false);
  void UnloadAssetBundle(const std::string& bundleName, int refCount = 1);
  // The same for destructors: nothing happens once the manager is gone.
  static void ReleaseBundle(const std::string& bundleName, int refCount = 1);
  // Whatever the counts. Assets that someone still holds live on; the others go with their bundle.
  void UnloadAllAssetBundles(bool includePersistent);
  // Frees the assets of the open bundles that nobody holds.
  void UnloadUnusedAssets();
  // Takes in a bundle that was made elsewhere, with one reference. A name that is cached already keeps its count,
  // and also its bundle (which is logged) unless that is still being read. Answers the name's bundle.
  BundlePtr CacheAssetBundle(const std::string& name, BundlePtr bundle, bool persistent);
  BundlePtr GetCachedAssetBundle(const std::string& name) const;
  int ReferenceCount(const std::string& name) const;

  // Synchronous asset loads. One that gives a result takes a reference on the bundle; one that gives none doesn't.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& assetName) {
    return std::static_pointer_cast<T>(LoadOne(bundleName, assetName, typeid(T), false));
  }
  std::shared_ptr<void> LoadAsset(const std::string& bundleName, const std::string& assetName, std::type_index type) {
    return LoadOne(GetBundleName(bundleName), assetName, type, true);
  }
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadAllAssets(const std::string& bundleName, bool persistent = false) {
    const BundlePtr bundle = RequireBundle(bundleName, persistent);
    return bundle ? std::optional(CastAssets<T>(bundle->LoadAllAssets(typeid(T)))) : std::nullopt;
  }
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> LoadAssetWithSubAssets(const std::string& bundleName,
                                                                        const std::string& assetName) {
    const BundlePtr bundle = RequireBundle(bundleName, false);
    return bundle ? std::optional(CastAssets<T>(bundle->LoadAssetWithSubAssets(assetName, typeid(T)))) : std::nullopt;
  }
  void LoadLevel(const std::string& bundleName, const std::string& levelName, bool additive);

  // Asynchronous asset loads; one from a bundle that is already loaded is done on return.
  template <class T>
  std::shared_ptr<LoadAssetOperation<T>> LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
    return Start<LoadAssetOperation<T>>(Selection::One, bundleName, assetName);
  }
  template <class T>
  std::shared_ptr<LoadMultiAssetsOperation<T>> LoadAssetWithSubAssetsAsync(const std::string& bundleName,
                                                                           const std::string& assetName) {
    return Start<LoadMultiAssetsOperation<T>>(Selection::WithSubAssets, bundleName, assetName);
  }
  template <class T>
  std::shared_ptr<LoadMultiAssetsOperation<T>> LoadAllAssetsAsync(const std::string& bundleName) {
    return Start<LoadMultiAssetsOperation<T>>(Selection::All, bundleName, "");
  }
  std::shared_ptr<LoadLevelOperation> LoadLevelAsync(const std::string& bundleName, const std::string& levelName,
                                                     bool additive);

  // The routines behind them, for callers that build the operation themselves.
  engine::Routine LoadAssetBundleAsync(std::shared_ptr<LoadAssetBundleOperation> operation);
  engine::Routine LoadAssetAsync(std::shared_ptr<TypedLoadOperation> operation) {
    return LoadAssets(std::move(operation), Selection::One);
  }
  engine::Routine LoadAssetWithSubAssetsAsync(std::shared_ptr<TypedLoadOperation> operation) {
    return LoadAssets(std::move(operation), Selection::WithSubAssets);
  }
  engine::Routine LoadAllAssetsAsync(std::shared_ptr<TypedLoadOperation> operation) {
    return LoadAssets(std::move(operation), Selection::All);
  }
  engine::Routine LoadLevelAsync(std::shared_ptr<LoadLevelOperation> operation);

  // The bytes of a package resource, or of a file.
  std::optional<std::string> LoadFile(const std::string& path, bool fromResourcesPath);
  std::optional<std::string> Decrypt(std::string_view bytes) const;

  // The hot update.
  BundleUpdater& Updater();

  void OnDestroyed() override;

 protected:
  using foundation::NodeSingleton<AssetBundleManager>::Init;

 private:
  enum class Selection { One, WithSubAssets, All };

  struct AssetBundleCache {
    std::string Name;
    std::string MD5;  // of the file it was read from
    BundlePtr AssetBundle;
    std::shared_future<BundlePtr> Request;  // valid while the file is being read
    bool Persistent = false;
    int referenceCount = 0;
    // Those it holds a reference on; by entry, since a name may be dropped and loaded anew by someone else.
    std::vector<std::weak_ptr<AssetBundleCache>> dependencies;
    bool loading = false;  // an asynchronous load is under way
    bool dropped = false;  // no longer in the cache

    void Retain(bool persistent);
  };
  using Entry = std::shared_ptr<AssetBundleCache>;

  Entry FindEntry(const std::string& name) const;
  Entry AddEntry(const std::string& name, bool persistent);
  Entry BeginReading(const BundleInfo& info, bool persistent, std::launch policy);
  void Release(const Entry& entry, int refCount);
  void ReopenUpdatedBundles();
  void Drop(Entry entry);
  // Waits for the entry's file; drops the entry when it gave no bundle.
  BundlePtr Collect(const Entry& entry);
  std::shared_future<BundlePtr> OpenFile(const BundleInfo& info, std::launch policy) const;
  engine::Routine AcquireBundle(std::shared_ptr<AssetBundleLoadOperation> operation);
  engine::Routine FinishLoading(Entry entry, std::vector<std::string> dependencies);
  Entry BeginLoading(const std::string& name, bool persistent);

  BundlePtr RequireBundle(const std::string& bundleName, bool persistent);
  std::shared_ptr<void> BuiltInAsset(const std::string& bundleName, const std::string& assetName,
                                     std::type_index type) const;
  std::shared_ptr<void> LoadOne(const std::string& bundleName, const std::string& assetName, std::type_index type,
                                bool missingIsError);
  engine::Routine LoadAssets(std::shared_ptr<TypedLoadOperation> operation, Selection selection);
  template <class Operation>
  std::shared_ptr<Operation> Start(Selection selection, const std::string& bundleName, const std::string& assetName) {
    auto operation = std::make_shared<Operation>(bundleName, assetName);
    StartRoutine(LoadAssets(operation, selection));
    return operation;
  }
  std::optional<std::string> ReadResource(const std::string& path);

  std::string password_;
  std::map<std::string, Entry> assetBundleCache_;
};

// Opens the packaged or downloaded bundles with the cipher key of the setting "BundleKey".
void OpenBundles();

}  // namespace shell
