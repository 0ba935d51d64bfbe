#pragma once
// Turns SDL's mouse and touch events into the engine's pointer events.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/graphics/letterbox.h"
#include "engine/input.h"

namespace engine {

class SdlPointers {
 public:
  void SetWindow(glm::ivec2 size, glm::ivec2 pixelSize, const Letterbox& screen);
  // The pointer event an SDL event stands for. Presses outside the game's screen, other mouse buttons and moves
  // of a pointer that is not down give none. A pointer takes the lowest id that is free when it goes down.
  std::optional<PointerEvent> Translate(const SDL_Event& event);
  // Where the mouse is now, pressed or not.
  glm::vec2 MousePosition() const;
  // Ends every press, for when the window loses the focus.
  std::vector<PointerEvent> CancelAll();

 private:
  struct Press {
    std::optional<SDL_FingerID> finger;  // none: the mouse
    int pointerId;
    glm::vec2 position;
  };

  std::optional<PointerEvent> Track(PointerEvent::Type type, std::optional<SDL_FingerID> finger, glm::vec2 pixel);
  int FreePointerId() const;

  glm::vec2 pixelSize_{1.f};
  glm::vec2 pixelsPerUnit_{1.f};
  Letterbox screen_;
  std::vector<Press> presses_;
};

}  // namespace engine
