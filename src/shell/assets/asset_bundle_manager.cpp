// The bundle cache; the asset-level loads are in asset_loads.cpp.
#include "shell/assets/asset_bundle_manager.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "shell/assets/bundle_updater.h"
#include "shell/assets/xxtea.h"

namespace shell {

using engine::Log;

void OpenBundles() {
  AssetBundleManager::Instance().Init(BundleCatalog::DefaultVersionFile,
                                      engine::Service<engine::Settings>().Get("BundleKey"));
}

void AssetBundleManager::Init(const std::string& localVersionFilePath, std::string password) {
  password_ = std::move(password);
  LoadLocalVersionFile(localVersionFilePath);
  // Before any load: a damaged download gives way to the packaged copy until the update brings it again.
  Updater().MarkDamagedBundles();
  // The source holds a handle and not a bare pointer: once the manager is gone, a lookup gives
  // nothing instead of reaching into a destroyed object.
  engine::Service<engine::Resources>().SetByteSource([self = engine::Handle(this)](const std::string& path) {
    return self ? self->ReadResource(path) : std::nullopt;
  });
}

BundleUpdater& AssetBundleManager::Updater() {
  // The updater is made on first use and lives on the manager's own object. The listener is added
  // only at that moment, so repeated calls don't register it again.
  if (BundleUpdater* existing = Object().GetComponent<BundleUpdater>()) return *existing;
  BundleUpdater& updater = *Object().AddComponent<BundleUpdater>(*this);
  updater.OnAllUpdated.AddListener(this, &AssetBundleManager::ReopenUpdatedBundles);
  return updater;
}

// A bundle that was open during an update would otherwise go on serving the old version beside the new one.
void AssetBundleManager::ReopenUpdatedBundles() {
  for (const auto& [name, entry] : assetBundleCache_) {
    const BundleInfo* info = GetBundleInfo(name);
    // Entries without an open bundle are passed over. For the others only the bundle and its MD5
    // change: the entry stays, and with it the references and dependencies. If the new file can't
    // be opened, the old bundle goes on serving.
    if (!info || info->MD5 == entry->MD5 || !entry->AssetBundle) continue;
    if (const BundlePtr updated = OpenFile(*info, std::launch::deferred).get()) {
      entry->AssetBundle = updated;
      entry->MD5 = info->MD5;
    }
  }
}

void AssetBundleManager::OnDestroyed() {
  UnloadAllAssetBundles(true);
  NodeSingleton::OnDestroyed();
}

std::optional<std::string> AssetBundleManager::Decrypt(std::string_view bytes) const {
  return xxtea::Decrypt(bytes, password_);
}

// ---- the cache ----------------------------------------------------------------------------

void AssetBundleManager::AssetBundleCache::Retain(bool persistent) {
  // Persistence is never taken back. A bundle loaded normally and then persistently keeps its
  // count of 1, but Release ignores it from then on.
  Persistent = Persistent || persistent;
  if (!Persistent) ++referenceCount;
}

AssetBundleManager::Entry AssetBundleManager::FindEntry(const std::string& name) const {
  const auto it = assetBundleCache_.find(GetBundleName(name));
  return it == assetBundleCache_.end() ? nullptr : it->second;
}

AssetBundleManager::Entry AssetBundleManager::AddEntry(const std::string& name, bool persistent) {
  // The new entry already carries its first reference, so callers must not retain it again. The
  // name becomes the key as it stands, while FindEntry searches by GetBundleName, so it has to be
  // passed in that form.
  const Entry entry = std::make_shared<AssetBundleCache>();
  entry->Name = name;
  entry->Retain(persistent);
  return assetBundleCache_[name] = entry;
}

AssetBundleManager::BundlePtr AssetBundleManager::CacheAssetBundle(const std::string& name, BundlePtr bundle,
                                                                   bool persistent) {
  const Entry cached = FindEntry(name);
  if (cached && (cached->AssetBundle || !bundle)) {
    Log::Error("Cache asset bundle duplicated! name:" + cached->Name);
    return cached->AssetBundle;
  }
  const Entry entry = cached ? cached : AddEntry(GetBundleName(name), persistent);
  // With the request gone, a later Collect answers this bundle and not the one from the file. If
  // that read is still running on its own thread, letting go of its last future waits for it to
  // end.
  entry->Request = {};
  return entry->AssetBundle = std::move(bundle);
}

AssetBundleManager::BundlePtr AssetBundleManager::GetCachedAssetBundle(const std::string& name) const {
  const Entry entry = FindEntry(name);
  return entry ? entry->AssetBundle : nullptr;
}

int AssetBundleManager::ReferenceCount(const std::string& name) const {
  const Entry entry = FindEntry(name);
  return entry ? entry->referenceCount : 0;
}

void AssetBundleManager::Drop(Entry entry) {
  // The flag is set before the dependencies are released, so bundles that depend on each other
  // can't drop one another endlessly. The entry is taken by value, which keeps it alive after its
  // removal from the map.
  if (std::exchange(entry->dropped, true)) return;
  assetBundleCache_.erase(entry->Name);
  if (const BundlePtr bundle = std::exchange(entry->AssetBundle, nullptr)) bundle->Unload();
  for (const auto& dependency : entry->dependencies) Release(dependency.lock(), 1);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName, int refCount) {
  Release(FindEntry(bundleName), refCount);
}

void AssetBundleManager::Release(const Entry& entry, int refCount) {
  if (!entry || entry->Persistent) return;
  // Asking for more than the count is allowed: 2 minus 5 drops the entry just as 2 minus 2 does.
  entry->referenceCount -= refCount;
  if (entry->referenceCount <= 0) Drop(entry);
}

void AssetBundleManager::ReleaseBundle(const std::string& bundleName, int refCount) {
  if (AssetBundleManager* manager = InstanceOrNull()) manager->UnloadAssetBundle(bundleName, refCount);
}

void AssetBundleManager::UnloadAllAssetBundles(bool includePersistent) {
  // Walks a copy, because Drop erases from the map and may take dependencies with it. An entry
  // that went that way is met again here and stopped by its dropped flag.
  for (const auto& [name, entry] : std::map(assetBundleCache_))
    if (includePersistent || !entry->Persistent) Drop(entry);
  UnloadUnusedAssets();
}

void AssetBundleManager::UnloadUnusedAssets() {
  for (const auto& [name, entry] : assetBundleCache_)
    if (entry->AssetBundle) entry->AssetBundle->UnloadUnusedAssets();
}

// ---- reading files ------------------------------------------------------------------------

std::shared_future<AssetBundleManager::BundlePtr> AssetBundleManager::OpenFile(const BundleInfo& info,
                                                                               std::launch policy) const {
  // A downloaded copy wins over the packaged one. The task captures copies of all it needs, since
  // with the async policy it runs on another thread and must not touch the manager. With the
  // deferred policy nothing is read until get(), and then on the calling thread.
  std::filesystem::path file = GetUpdatedPath(info);
  if (!engine::files::Exists(file)) file = GetInPackagePath(info.Name);
  return std::async(policy, [file, info, key = password_]() -> BundlePtr {
    std::optional<std::string> bytes = engine::files::Read(file);
    if (bytes && info.Encrypted) bytes = xxtea::Decrypt(*bytes, key);
    return bytes ? engine::AssetBundle::FromMemory(info.Name, std::move(*bytes)) : nullptr;
  });
}

AssetBundleManager::Entry AssetBundleManager::BeginReading(const BundleInfo& info, bool persistent,
                                                           std::launch policy) {
  const Entry entry = AddEntry(info.Name, persistent);
  entry->MD5 = info.MD5;
  entry->Request = OpenFile(info, policy);
  return entry;
}

AssetBundleManager::BundlePtr AssetBundleManager::Collect(const Entry& entry) {
  // No request means the bundle was collected before or handed in from elsewhere. A synchronous
  // load that meets a running asynchronous one takes the request below and waits; FinishLoading
  // then ends up here.
  if (!entry->Request.valid()) return entry->AssetBundle;
  const BundlePtr bundle = std::exchange(entry->Request, {}).get();
  // The entry was dropped while its file was being read, so the result must not be put back into
  // it.
  if (entry->dropped) return nullptr;
  entry->AssetBundle = bundle;
  if (!bundle) {
    Log::Error("Asset bundle file is missing or damaged. Bundle name: " + entry->Name);
    // Removing the failed entry lets a later load try the file again.
    Drop(entry);
  }
  return bundle;
}

// ---- synchronous load ---------------------------------------------------------------------

AssetBundleManager::BundlePtr AssetBundleManager::LoadAssetBundle(const std::string& bundleName, bool persistent) {
  if (const Entry cached = FindEntry(bundleName)) {
    // Retained before collecting; if the read fails, the whole entry goes, and this reference with
    // it.
    cached->Retain(persistent);
    return Collect(cached);
  }
  const BundleInfo* info = GetBundleInfo(bundleName);
  if (!info) {
    Log::Warning("Asset bundle loading error! Bundle info not found for name:" + GetBundleName(bundleName));
    return nullptr;
  }
  // An encrypted bundle can be loaded here only from its downloaded copy. BeginLoading has no such
  // check.
  if (info->Encrypted && !engine::files::Exists(GetUpdatedPath(*info))) {
    Log::Error("In package asset bundle cannot be loaded synchronously. Bundle name: " + info->Name);
    return nullptr;
  }
  // The bundle's own file comes first: a failed load then holds no dependency, and a cycle ends at the entry.
  const Entry entry = BeginReading(*info, persistent, std::launch::deferred);
  if (!Collect(entry)) return nullptr;
  // Each dependency that loads gives this entry one reference, which Drop hands back. One that
  // fails is left out, and the bundle is still returned.
  for (const std::string& dependency : info->Dependency)
    if (LoadAssetBundle(dependency, persistent)) entry->dependencies.push_back(FindEntry(dependency));
  return entry->AssetBundle;
}

// ---- asynchronous load --------------------------------------------------------------------

AssetBundleManager::Entry AssetBundleManager::BeginLoading(const std::string& name, bool persistent) {
  const BundleInfo* info = GetBundleInfo(name);
  if (!info) {
    Log::Error("Asset bundle loading asynchronous error! Bundle info not found by name: " + GetBundleName(name));
    return nullptr;
  }
  const Entry entry = BeginReading(*info, persistent, std::launch::async);
  // Set before the routine starts, so whoever finds the entry in the cache knows to wait for it.
  entry->loading = true;
  StartRoutine(FinishLoading(entry, info->Dependency));
  return entry;
}

// Entry and names are taken by value, because the routine runs on over several frames after its
// caller has returned.
engine::Routine AssetBundleManager::FinishLoading(Entry entry, std::vector<std::string> dependencies) {
  for (const std::string& name : dependencies) {
    if (entry->dropped) break;
    if (const Entry cached = FindEntry(name)) {
      // A dependency found in the cache is not waited for, even if it is still loading; two
      // bundles that depend on each other would otherwise wait forever.
      cached->Retain(entry->Persistent);
      entry->dependencies.push_back(cached);
    } else if (const Entry started = BeginLoading(name, entry->Persistent)) {
      // Noted before the wait, so that a Drop in the meantime releases this dependency too.
      entry->dependencies.push_back(started);
      while (started->loading) co_await engine::NextFrame{};
    }
  }
  // The file is read during one frame and collected in the next, so a load takes the same frames on every machine.
  co_await engine::NextFrame{};
  // Blocks if the read isn't finished by now. The loading flag falls only afterwards, since
  // waiters read the bundle as soon as it does.
  Collect(entry);
  entry->loading = false;
}

engine::Routine AssetBundleManager::AcquireBundle(std::shared_ptr<AssetBundleLoadOperation> operation) {
  Entry entry = FindEntry(operation->bundleName);
  if (entry)
    entry->Retain(operation->persistent);
  else
    entry = BeginLoading(operation->bundleName, operation->persistent);
  // An unknown name ends here without a reference. After a failed read the entry is dropped and
  // its bundle null, so the operation holds nothing then either.
  if (!entry) co_return;
  while (entry->loading) co_await engine::NextFrame{};
  operation->bundle = entry->AssetBundle;
}

engine::Routine AssetBundleManager::LoadAssetBundleAsync(std::shared_ptr<LoadAssetBundleOperation> operation) {
  co_await AcquireBundle(operation);
  // Set on failure as well, so done alone doesn't mean that there is a bundle.
  operation->done_ = true;
}

std::shared_ptr<LoadAssetBundleOperation> AssetBundleManager::LoadAssetBundleAsync(const std::string& bundleName,
                                                                                   bool persistent) {
  auto operation = std::make_shared<LoadAssetBundleOperation>(bundleName, persistent);
  StartRoutine(LoadAssetBundleAsync(operation));
  return operation;
}

}  // namespace shell
