#include "engine/input.h"

#include <algorithm>

#include "engine/guarded.h"

namespace engine {

bool Input::KeyDown(Key key) const {
  return std::any_of(keys_.begin(), keys_.end(), [&](const KeyEvent& k) { return k.key == key && k.down; });
}

bool Input::PointerHeld(int pointerId) const {
  return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.id == pointerId; });
}

glm::vec2 Input::PointerPosition(int pointerId) const {
  for (const auto& h : held_)
    if (h.id == pointerId) return h.position;
  for (auto it = pointers_.rbegin(); it != pointers_.rend(); ++it)
    if (it->pointerId == pointerId) return it->position;
  return {};
}

void Input::BeginFrame() {
  pointers_.clear();
  keys_.clear();
}

void Input::Push(const PointerEvent& e) {
  if (!multiTouch_ && e.pointerId != 0) return;
  pointers_.push_back(e);
  auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.id == e.pointerId; });
  switch (e.type) {
    case PointerEvent::Type::Down:
      if (it == held_.end())
        held_.push_back({e.pointerId, e.position});
      else
        it->position = e.position;
      break;
    case PointerEvent::Type::Move:
      if (it != held_.end()) it->position = e.position;
      break;
    case PointerEvent::Type::Up:
    case PointerEvent::Type::Cancel:
      if (it != held_.end()) held_.erase(it);
      break;
  }
}

void Input::Route() {
  if (!router_) return;
  for (const auto& e : pointers_) Guarded("pointer handler", [&] { router_(e); });
}

}  // namespace engine
