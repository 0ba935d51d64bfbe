/*
 * Ties scene nodes into a tree by ownership: a node holds its children and components in
 * unique_ptrs, while its links to parent, scene and engine are plain and own nothing. The
 * component lookups are templates over one list, components_; they pass over destroyed entries and
 * match with dynamic_cast, so asking for a base class finds a derived component. The subtree
 * searches repeat that lookup node by node, parents before children, and the upward search follows
 * parent_ until it is null. The pointers they return are borrowed and last no longer than the
 * component itself.
 */
#pragma once
// A node of the scene tree: name, active flag, transform, children and components.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/rect_transform.h"
#include "engine/transform.h"

namespace engine {

class Engine;
class Scene;

class SceneObject : public Lifetimed {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;

  Engine& Owner() const { return engine_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return active_; }
  bool ActiveInTree() const;
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }
  bool PendingDestroy() const { return pendingDestroy_; }

  // Tree.
  SceneObject* Parent() const { return parent_; }
  Scene* OwningScene() const;
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const;
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves this object under another parent (nullptr: a root of its scene).
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);
  SceneObject* AddChild(std::string name);
  // "a/b/c" below this object; empty segments are skipped.
  SceneObject* Find(std::string_view path) const;
  bool IsChildOf(const SceneObject* ancestor) const;
  std::string Path() const;

  // Transforms.
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  // Null while rect_ is empty. Otherwise the pointer leads into this object's own storage, so it
  // must not outlive the object.
  RectTransform* Rect() { return rect_ ? &*rect_ : nullptr; }
  const RectTransform* Rect() const { return rect_ ? &*rect_ : nullptr; }
  RectTransform& MakeRect();

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move below, which leaves `owned` null.
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // The first match in list order wins, so with two components of type T the one that stands
    // earlier is returned.
    for (auto& c : components_)
      if (!c->Destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->Destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object hides its whole subtree here: its children are not visited, even those
    // whose own flag is on.
    if (!includeInactive && !ActiveInTree()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // The search goes depth first, so a match deep below the first child comes before one directly
    // on the second child.
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object or its nearest ancestor that has a T.
  template <class T>
  T* GetComponentInParent() const {
    // Starts with this object itself and tests no active flags, unlike the downward searches.
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    // A component of a class derived from T counts as present. A destroyed one does not, so a new
    // T is then added, built without arguments.
    if (auto* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInTree()) return;
    // The recursion shares one vector, so the result lists a node's own matches first and then
    // those of its children, in sibling order.
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren(out, includeInactive);
  }
  std::unique_ptr<SceneObject> DetachFromTree();

  Engine& engine_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  std::optional<RectTransform> rect_;
};

}  // namespace engine
