/*
 * Keeps the tree of scene objects: names, order, parents and effective activity. A unique_ptr in
 * the parent's children, or in the scene's roots, owns each object in the tree, while parent_ and
 * scene_ are plain pointers back. SetParent passes that ownership on through DetachFromTree, and
 * the engine hears of a change in activity only when ActiveInTree really differs.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInTree() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  // Below an inactive parent the flag still changes, but the effective state does not, so nothing
  // is reported.
  const bool before = ActiveInTree();
  active_ = active;
  if (before != ActiveInTree()) engine_.OnActiveChanged(*this);
}

Scene* SceneObject::OwningScene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

SceneObject* SceneObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

namespace {

using Siblings = std::vector<std::unique_ptr<SceneObject>>;

Siblings::iterator Locate(Siblings& list, const SceneObject* o) {
  return std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
}

}  // namespace

int SceneObject::SiblingIndex() const {
  Siblings* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!list) return 0;
  return static_cast<int>(Locate(*list, this) - list->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  Siblings* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!list) return;
  auto it = Locate(*list, this);
  if (it == list->end()) return;
  // Ownership is held here while the entry is erased, which would otherwise destroy this object.
  // The index counts places in the list without it: moving A to 1 in A, B, C gives B, A, C.
  auto self = std::move(*it);
  list->erase(it);
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
  Siblings* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  // The size is one past the last place; SetSiblingIndex clamps it once the object is out of the
  // list.
  if (list) SetSiblingIndex(static_cast<int>(list->size()));
}

// The caller receives ownership, and dropping the result destroys this object. It is null when no
// list holds the object.
std::unique_ptr<SceneObject> SceneObject::DetachFromTree() {
  Siblings* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  std::unique_ptr<SceneObject> self;
  if (list) {
    auto it = Locate(*list, this);
    if (it != list->end()) {
      self = std::move(*it);
      list->erase(it);
    }
  }
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  // Refusing itself and its own descendants keeps the tree free of cycles, in which the walks up
  // through parent_ would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // World values, activity and scene all depend on the old parent, so they are read before
  // detaching.
  const glm::vec3 worldPos = transform_.WorldPosition();
  const glm::quat worldRot = transform_.WorldRotation();
  const glm::vec3 worldScale = transform_.LossyScale();
  const bool wasActive = ActiveInTree();
  Scene* scene = OwningScene();

  std::unique_ptr<SceneObject> self = DetachFromTree();
  if (!self) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    // An object that becomes a root stays in the scene it was in, or joins the active one if it
    // had none.
    scene_ = scene ? scene : &engine_.ActiveScene();
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorldPosition) {
    transform_.SetWorldPosition(worldPos);
    transform_.SetWorldRotation(worldRot);
    const glm::vec3 ps = parent ? parent->GetTransform().LossyScale() : glm::vec3(1.f);
    // Divided axis by axis: a world scale of 2 under a parent scale of 4 becomes 0.5. Where the
    // parent's scale is 0 the world value is kept, avoiding a division by zero.
    glm::vec3 local = worldScale;
    for (int i = 0; i < 3; ++i)
      if (ps[i] != 0.f) local[i] /= ps[i];
    transform_.SetLocalScale(local);
  }
  if (wasActive != ActiveInTree()) engine_.OnActiveChanged(*this);
}

SceneObject* SceneObject::AddChild(std::string name) { return engine_.CreateObject(std::move(name), this); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty segments are skipped, so "/a//b" means "a/b", and an empty path yields this object
    // itself.
    if (seg.empty()) continue;
    const SceneObject* next = nullptr;
    // The first live child with the name is taken for good; if the rest of the path fails below
    // it, later namesakes are not tried.
    for (const auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == seg) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<SceneObject*>(cur);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

RectTransform& SceneObject::MakeRect() {
  if (!rect_) {
    // The rect starts from the x and y of the local position, and z is dropped. Later calls return
    // the same rect unchanged.
    const glm::vec2 position = transform_.LocalPosition();
    rect_.emplace(*this).SetAnchoredPosition(position);
  }
  return *rect_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The plain pointer stays valid after the move, even if OnCreated attaches more components and
  // the vector grows.
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  engine_.Register(c);
  c->OnCreated();
  // OnCreated may already have destroyed the component, which must then not be activated.
  if (!c->destroyed_) engine_.UpdateActivation(*c);
}

}  // namespace engine
