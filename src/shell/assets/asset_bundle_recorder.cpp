/*
 * Gives back an owner's counted bundle references, one ReleaseBundle call per name.
 */
#include "shell/assets/asset_bundle_recorder.h"

#include "engine/scene_object.h"
#include "shell/assets/asset_bundle_manager.h"

namespace shell {

void AssetBundleRecorder::UnloadAll() {
  // The map is emptied first, so the destructor's call after OnDestroyed releases nothing twice.
  for (const auto& [name, count] : std::exchange(loadedAssetBundles_, {}))
    AssetBundleManager::ReleaseBundle(name, count);
}

void AssetBundleAutoReleaser::AutoReleaseAssetBundle(engine::SceneObject& object, const std::string& bundleName) {
  object.GetOrAddComponent<AssetBundleAutoReleaser>()->Recorder().RecordAssetBundle(bundleName);
}

}  // namespace shell
