#pragma once
// Pointer and key events as the backends deliver them to the engine.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  Type type = Type::Down;
  int pointerId = 0;     // 0 is the mouse or the first finger
  glm::vec2 position{};  // window pixels, origin at the top left
};

// Escape also counts as Back.
enum class Key { Back, Escape, Return, Space, Pause, Menu, F1, Other };

struct KeyEvent {
  Key key = Key::Other;
  bool down = true;
};

// This frame's input, filled by the backend before components run.
class Input {
 public:
  const std::vector<PointerEvent>& Pointers() const { return pointers_; }
  const std::vector<KeyEvent>& Keys() const { return keys_; }
  bool KeyDown(Key key) const;
  bool MultiTouch() const { return multiTouch_; }
  void SetMultiTouch(bool on) { multiTouch_ = on; }

  // Called once per frame with each event, before OnFrame; the UI routing attaches here.
  void SetPointerRouter(std::function<void(const PointerEvent&)> router) { router_ = std::move(router); }

  // Backends.
  void BeginFrame();
  void Push(const PointerEvent& e);
  void Push(const KeyEvent& e) { keys_.push_back(e); }
  void Route();

 private:
  std::vector<PointerEvent> pointers_;
  std::vector<KeyEvent> keys_;
  std::function<void(const PointerEvent&)> router_;
  bool multiTouch_ = true;
};

}  // namespace engine
