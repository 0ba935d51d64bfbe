/*
 * Follows the mouse and fingers from press to release and reports them in the game's screen
 * coordinates. Translate brings both kinds of position to window pixels and hands them to Track,
 * which keeps the list of open presses. SetWindow must be called again whenever the window or its
 * letterbox changes, or positions are scaled by old sizes.
 */
#include "engine/sdl/sdl_pointers.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

using Type = PointerEvent::Type;

void SdlPointers::SetWindow(glm::ivec2 size, glm::ivec2 pixelSize, const Letterbox& screen) {
  pixelSize_ = pixelSize;
  // A window 800 units and 1600 pixels wide gives 2. The lower limit of 1 avoids dividing by zero.
  pixelsPerUnit_ = pixelSize_ / glm::vec2(glm::max(size, 1));
  screen_ = screen;
}

std::optional<PointerEvent> SdlPointers::Translate(const SDL_Event& event) {
  const auto mouse = [this](Type type, int x, int y) { return Track(type, {}, glm::vec2(x, y) * pixelsPerUnit_); };
  const auto finger = [&](Type type) {
    // SDL gives touches as fractions of the window: 0.5 of 1600 pixels is 800.
    return Track(type, event.tfinger.fingerId, glm::vec2(event.tfinger.x, event.tfinger.y) * pixelSize_);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return mouse(Type::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return finger(Type::Down);
    case SDL_FINGERMOTION:
      return finger(Type::Move);
    case SDL_FINGERUP:
      return finger(Type::Up);
    default:
      return {};
  }
}

glm::vec2 SdlPointers::MousePosition() const {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return screen_.ToScreen(glm::vec2(x, y) * pixelsPerUnit_);
}

std::vector<PointerEvent> SdlPointers::CancelAll() {
  std::vector<PointerEvent> events;
  // A cancel carries the last position known for its press.
  for (const Press& press : presses_) events.push_back({Type::Cancel, press.pointerId, press.position});
  presses_.clear();
  return events;
}

// The mouse is the empty finger, which differs from every finger id, even 0. Only a press has to
// lie inside the screen; its later moves and release are followed outside it too.
std::optional<PointerEvent> SdlPointers::Track(Type type, std::optional<SDL_FingerID> finger, glm::vec2 pixel) {
  const glm::vec2 position = screen_.ToScreen(pixel);
  const auto press = std::ranges::find(presses_, finger, &Press::finger);
  if (type == Type::Down) {
    if (press != presses_.end() || !screen_.Contains(pixel)) return {};
    presses_.push_back({finger, FreePointerId(), position});
    return PointerEvent{type, presses_.back().pointerId, position};
  }
  if (press == presses_.end()) return {};
  press->position = position;
  // Built before the erase below, which makes `press` invalid.
  const PointerEvent event{type, press->pointerId, position};
  if (type == Type::Up) presses_.erase(press);
  return event;
}

int SdlPointers::FreePointerId() const {
  // With ids 0 and 2 down, the result is 1.
  int id = 0;
  while (std::ranges::find(presses_, id, &Press::pointerId) != presses_.end()) ++id;
  return id;
}

}  // namespace engine
