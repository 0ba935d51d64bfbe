#pragma once
// One-line helpers that change one coordinate or size of a node and keep the rest.
#include <string_view>

#include "engine/scene_object.h"
#include "engine/ui/graphic.h"

namespace shell {

class TransformExtend {
 public:
  // A node, given as itself, its rectangle or one of its components.
  struct Node {
    Node(engine::SceneObject* node) : object(*node) {}
    Node(engine::SceneObject& node) : object(node) {}
    Node(const engine::Component* component) : object(component->Object()) {}
    Node(const engine::RectTransform* rect) : object(rect->Object()) {}
    Node(const engine::RectTransform& rect) : object(rect.Object()) {}
    template <class T>
    Node(const engine::Handle<T>& handle) : Node(handle.Get()) {}
    engine::SceneObject& object;
  };

  // Null for a node without a rectangle.
  static engine::RectTransform* RT(Node node) { return node.object.Rect(); }

  // These need a rectangle.
  static engine::Rect Rect(Node node) { return RT(node)->GetRect(); }
  static void SetWidth(Node node, float width) { SetSize(node, width, RT(node)->SizeDelta().y); }
  static void SetHeight(Node node, float height) { SetSize(node, RT(node)->SizeDelta().x, height); }
  static void SetSize(Node node, float width, float height) { RT(node)->SetSizeDelta({width, height}); }
  static void SetAnchorPos(Node node, glm::vec2 position) { RT(node)->SetAnchoredPosition(position); }
  static void SetAnchorPos(Node node, float x, float y) { SetAnchorPos(node, {x, y}); }
  static void SetAnchorPosX(Node node, float x) { SetAnchorPos(node, x, RT(node)->AnchoredPosition().y); }
  static void SetAnchorPosY(Node node, float y) { SetAnchorPos(node, RT(node)->AnchoredPosition().x, y); }

  static void SetLocPos(Node node, float x, float y);
  static void SetLocPos(Node node, glm::vec2 position) { SetLocPos(node, position.x, position.y); }
  static void SetLocPosX(Node node, float x) { SetLocPos(node, x, node.object.GetTransform().LocalPosition().y); }
  static void SetLocPosY(Node node, float y) { SetLocPos(node, node.object.GetTransform().LocalPosition().x, y); }
  static void SetPos(Node node, float x, float y);
  static void SetPosX(Node node, float x) { SetPos(node, x, node.object.GetTransform().WorldPosition().y); }
  // x and y; z is kept.
  static void SetScale(Node node, float scale);
  static engine::Graphic* SetAlpha(engine::Graphic* graphic, float alpha);

  static void Show(Node node) { node.object.SetActive(true); }
  static void Hide(Node node) { node.object.SetActive(false); }
  static void DestroySelf(Node node);

  // Null when the child or its component is missing.
  template <class T>
  static T* FindC(Node node, std::string_view path) {
    engine::SceneObject* child = node.object.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
};

}  // namespace shell
