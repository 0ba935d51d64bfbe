/*
 * Collects one frame's events between BeginFrame calls and hands the pointer events to the router
 * through Guarded.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/guarded.h"

namespace engine {

bool Input::KeyDown(Key key) const {
  return std::any_of(keys_.begin(), keys_.end(), [&](const KeyEvent& k) {
    // Asking for Back matches Escape too, but asking for Escape does not match Back.
    return k.down && (k.key == key || (key == Key::Back && k.key == Key::Escape));
  });
}

void Input::BeginFrame() {
  pointers_.clear();
  keys_.clear();
}

void Input::Push(const PointerEvent& e) {
  if (!multiTouch_ && e.pointerId != 0) return;
  pointers_.push_back(e);
}

void Input::Route() {
  if (!router_) return;
  for (const auto& e : pointers_) Guarded("pointer handler", [&] { router_(e); });
}

}  // namespace engine
