// The asset-level loads of AssetBundleManager.
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_bundle_utils.h"

namespace shell {
namespace {

using engine::Log;

// Package resources whose path names no bundle lie below this one.
constexpr const char* kResourcesBundle = "resources/";

std::string AssetFailure(const std::string& bundleName, const std::string& assetName) {
  return "Asset loading failed bundle:" + bundleName + ", asset:" + assetName;
}

}  // namespace

// The error names the bundle as GetBundleName maps it, not as the caller wrote it.
AssetBundleManager::BundlePtr AssetBundleManager::RequireBundle(const std::string& bundleName, bool persistent) {
  BundlePtr bundle = LoadAssetBundle(bundleName, persistent);
  if (!bundle) Log::Error("Asset bundle not exist with name " + GetBundleName(bundleName));
  return bundle;
}

// Templates are code: a folder that holds nothing else has no bundle, and needs none.
std::shared_ptr<void> AssetBundleManager::BuiltInAsset(const std::string& bundleName, const std::string& assetName,
                                                       std::type_index type) const {
  // An existing bundle takes precedence; null sends the callers on to load from it.
  if (AssetBundleExists(bundleName)) return nullptr;
  return engine::Service<engine::Resources>().Make(type, bundleName + "/" + assetName);
}

// Tries the built-in asset first and touches no bundle when there is one. On success the bundle
// reference stays with the caller.
std::shared_ptr<void> AssetBundleManager::LoadOne(const std::string& bundleName, const std::string& assetName,
                                                  std::type_index type, bool missingIsError) {
  if (auto builtIn = BuiltInAsset(bundleName, assetName, type)) return builtIn;
  const BundlePtr bundle = LoadAssetBundle(bundleName);
  if (!bundle) return nullptr;
  std::shared_ptr<void> asset = bundle->LoadAsset(assetName, type);
  if (!asset) {
    Log::Write(missingIsError ? engine::LogType::Error : engine::LogType::Warning, AssetFailure(bundleName, assetName));
    // The caller gets null and has nothing to release, so the reference taken above is given back
    // here.
    UnloadAssetBundle(bundleName);
  }
  return asset;
}

// The routine owns a share of the operation, so `op` stays valid across the wait even if the
// caller drops its own.
engine::Routine AssetBundleManager::LoadAssets(std::shared_ptr<TypedLoadOperation> operation, Selection selection) {
  TypedLoadOperation& op = *operation;
  engine::AssetBundle::Assets assets;
  if (selection == Selection::One) {
    if (auto builtIn = BuiltInAsset(op.bundleName, op.assetName, op.type_)) assets.push_back(std::move(builtIn));
  }
  // With a built-in asset no bundle is acquired and this wait is skipped.
  if (assets.empty()) co_await AcquireBundle(operation);

  if (op.bundle) {
    if (selection == Selection::All)
      assets = op.bundle->LoadAllAssets(op.type_);
    else if (selection == Selection::WithSubAssets)
      assets = op.bundle->LoadAssetWithSubAssets(op.assetName, op.type_);
    else if (auto asset = op.bundle->LoadAsset(op.assetName, op.type_))
      assets.push_back(std::move(asset));
    // An empty result is a valid answer to All; the other selections name an asset that has to be
    // there. Unlike LoadOne, this keeps the bundle in the operation, and AssetLoaderComponent
    // releases it by that sign.
    if (assets.empty() && selection != Selection::All) Log::Error(AssetFailure(op.bundleName, op.assetName));
  }
  // Runs for a failed load too, with an empty list. The result goes in before done_ is set,
  // because done_ marks it as ready.
  op.Take(assets);
  op.done_ = true;
}

void AssetBundleManager::LoadLevel(const std::string& bundleName, const std::string& levelName, bool additive) {
  // Without its bundle the level is not requested, and the current scene stays.
  if (LoadAssetBundle(bundleName)) Owner().LoadScene(levelName, additive);
}

engine::Routine AssetBundleManager::LoadLevelAsync(std::shared_ptr<LoadLevelOperation> operation) {
  co_await AcquireBundle(operation);
  // The scene changes at the end of the frame.
  if (operation->bundle && Owner().LoadScene(operation->levelName, operation->additive)) co_await engine::NextFrame{};
  // Set on failure as well, or whoever waits for the operation would wait forever.
  operation->done_ = true;
}

std::shared_ptr<LoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& bundleName,
                                                                       const std::string& levelName, bool additive) {
  auto operation = std::make_shared<LoadLevelOperation>(GetBundleName(bundleName), levelName, additive);
  StartRoutine(LoadLevelAsync(operation));
  return operation;
}

// A bundle that nobody has loaded when a resource is read from it stays open for the rest of the run.
std::optional<std::string> AssetBundleManager::ReadResource(const std::string& path) {
  // For "ui/a.txt" this tries bundle "ui", then "resources/ui". For "a.txt" the first candidate
  // does not split, and the second gives bundle "resources".
  for (const std::string& candidate : {path, kResourcesBundle + path}) {
    std::string bundleName, assetName;
    if (!AssetBundleUtils::ResolveAssetPath(candidate, bundleName, assetName) || !AssetBundleExists(bundleName))
      continue;
    BundlePtr bundle = GetCachedAssetBundle(bundleName);
    if (!bundle) bundle = LoadAssetBundle(bundleName, true);
    // A bundle that lacks the asset does not end the search; the next candidate still gets its
    // turn.
    if (auto bytes = bundle ? bundle->ReadBytes(assetName) : std::nullopt) return bytes;
  }
  return std::nullopt;
}

std::optional<std::string> AssetBundleManager::LoadFile(const std::string& path, bool fromResourcesPath) {
  return fromResourcesPath ? ReadResource(path) : engine::files::Read(path);
}

}  // namespace shell
