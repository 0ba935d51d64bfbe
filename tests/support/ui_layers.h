#pragma once
// The UI layers as the start-up leaves them, for tests that do not run the loading screen.
#include "shell/ui/scene_mgr.h"

namespace testing_support {

inline shell::LayerManager& SetUpLayers() {
  shell::LayerManager& layers = shell::LayerManager::Instance();
  layers.AddLayerLoader(&shell::SceneMgr::LayerLoader);
  layers.CreateLayer(shell::LayerEnum::Popup, std::make_unique<shell::StackLayerController>());
  layers.CreateLayer(shell::LayerEnum::Tip, std::make_unique<shell::DefaultLayerController>());
  return layers;
}

// The layer's current content; null when it has none.
inline const shell::LayerContent* CurrentContentOn(int layer) {
  const shell::LayerControllerBase* controller = shell::LayerManager::Instance().GetLayerController(layer);
  return controller ? controller->CurrentContent() : nullptr;
}

// The name of the layer's current content; empty when it has none.
inline std::string ContentOn(int layer) {
  const shell::LayerContent* content = CurrentContentOn(layer);
  return content ? content->Object().Name() : std::string();
}

// The layer's current content when it is of that kind; null otherwise.
template <class T>
T* TopContent(int layer) {
  const shell::LayerContent* content = CurrentContentOn(layer);
  return content ? content->Object().GetComponent<T>() : nullptr;
}

}  // namespace testing_support
