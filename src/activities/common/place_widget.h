#pragma once
// Puts a widget's template into an empty node once; later calls find the one made.
#include <string>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"

namespace activities {

template <class T>
T* PlaceWidgetOnce(engine::SceneObject& slot, const std::string& path) {
  if (auto* widget = slot.GetComponentInChildren<T>(true)) return widget;
  engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(path, &slot);
  return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace activities
