#pragma once
// Persistent scene objects, and a forgiving parser of integer lists.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"
#include "foundation/type_name.h"

namespace foundation {

class GUtils {
 public:
  // The object of that name, made when missing; it survives scene changes.
  static engine::SceneObject& GetPersistentObject(const std::string& name);
  template <class T>
  static T* GetPersistentObjectWithComponent() {
    return GetPersistentObject(FullTypeName(typeid(T))).template GetOrAddComponent<T>();
  }
  template <class T>
  static T* GetOrAddComponent(engine::SceneObject* object) {
    return object->GetOrAddComponent<T>();
  }

  // The first part that is no integer is logged; it and the later entries stay 0.
  static std::vector<int> strSplit2Int(std::string_view text, char separator);
};

}  // namespace foundation
