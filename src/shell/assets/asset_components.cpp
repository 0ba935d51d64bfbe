/*
 * Runs a component's asset load as a routine, applies the result once the load ends, and returns
 * the bundle reference on destruction.
 */
#include "shell/assets/asset_components.h"

#include "engine/resources.h"
#include "engine/ui/image.h"
#include "shell/assets/asset_bundle_manager.h"

namespace shell {

template <class T>
std::shared_ptr<LoadAssetOperation<T>> AssetLoaderComponent::BeginLoad() {
  auto load = AssetBundleManager::Instance().LoadAssetAsync<T>(bundleName_, assetName_);
  // Kept so that OnDestroyed can tell whether a reference is owed.
  load_ = load;
  return load;
}

// A load holds its reference from its start; one that ended without a bundle holds none.
void AssetLoaderComponent::OnDestroyed() {
  if (load_ && (!load_->IsDone() || load_->bundle)) AssetBundleManager::ReleaseBundle(bundleName_);
}

engine::Routine TemplateInstantiator::Load() {
  const auto load = BeginLoad<engine::Template>();
  co_await load;
  // A load without an asset ends here, and onFinish is not raised for it.
  if (!load->asset) co_return;
  load->asset->Instantiate(root ? root.Get() : Object().Parent());
  onFinish.Invoke();
}

engine::Routine SpriteLoader::Load() {
  const auto load = BeginLoad<engine::Sprite>();
  co_await load;
  if (auto* image = Object().GetComponent<engine::Image>()) image->SetSprite(load->asset);
}

}  // namespace shell
