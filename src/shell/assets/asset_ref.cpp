/*
 * Load goes through Hold, which stores the asset and its bundle, and Take, which counts a user;
 * Release undoes both.
 */
#include "shell/assets/asset_ref.h"

#include "engine/log.h"
#include "foundation/type_name.h"

namespace shell {

std::shared_ptr<AssetRef> AssetRef::Parse(std::string_view content) {
  const std::size_t slash = content.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  return std::make_shared<AssetRef>(std::string(content.substr(0, slash)), std::string(content.substr(slash + 1)));
}

// An asset whose bundle was unloaded elsewhere counts as not held, so the next Load fetches it
// again.
bool AssetRef::Held() const { return asset_ && !(bundle_ && bundle_->Unloaded()); }

void AssetRef::Hold(std::shared_ptr<void> asset, std::type_index type) {
  asset_ = std::move(asset);
  type_ = type;
  bundle_ = asset_ ? AssetBundleManager::Instance().GetCachedAssetBundle(assetBundlePath_) : nullptr;
}

std::shared_ptr<void> AssetRef::Take(std::type_index type) {
  if (!asset_) return nullptr;
  // Load casts the result without a check of its own, so another type is refused here. A refused
  // request is not counted and needs no Release.
  if (type != type_) {
    engine::Log::Error("AssetRef load type error! Bundle:" + assetBundlePath_ + ", Asset:" + assetName_ +
                       ", Type:" + foundation::Demangle(type.name()));
    return nullptr;
  }
  ++refCounter_;
  return asset_;
}

void AssetRef::Release() {
  if (refCounter_ == 0 || --refCounter_ > 0) return;
  if (bundle_ && Held()) AssetBundleManager::ReleaseBundle(assetBundlePath_);
  // The next load takes a bundle reference of its own, even while others keep the bundle open.
  asset_.reset();
  bundle_.reset();
}

}  // namespace shell
