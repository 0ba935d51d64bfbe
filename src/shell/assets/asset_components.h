#pragma once
// Components that fill a scene from a bundle when they start, and give the bundle back when they are destroyed.
#include <memory>
#include <string>

#include "engine/scene_object.h"
#include "engine/ui/ui_event.h"
#include "shell/assets/load_operations.h"

namespace shell {

class AssetLoaderComponent : public engine::Component {
 public:
  AssetLoaderComponent(std::string bundleName, std::string assetName)
      : bundleName_(std::move(bundleName)), assetName_(std::move(assetName)) {}

  void OnDestroyed() override;

 protected:
  template <class T>
  std::shared_ptr<LoadAssetOperation<T>> BeginLoad();

 private:
  std::string bundleName_;
  std::string assetName_;
  std::shared_ptr<AssetBundleLoadOperation> load_;
};

// Places a copy of a template under `root`, or beside itself without one.
class TemplateInstantiator final : public AssetLoaderComponent {
 public:
  using AssetLoaderComponent::AssetLoaderComponent;

  engine::Handle<engine::SceneObject> root;
  engine::UiEvent<> onFinish;

  void OnStarted() override { StartRoutine(Load()); }

 private:
  engine::Routine Load();
};

// Gives a sprite to the image on its object.
class SpriteLoader final : public AssetLoaderComponent {
 public:
  using AssetLoaderComponent::AssetLoaderComponent;

  void OnStarted() override { StartRoutine(Load()); }

 private:
  engine::Routine Load();
};

}  // namespace shell
