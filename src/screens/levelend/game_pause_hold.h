#pragma once
// One "GamePause" true and its matching false. The false goes out exactly once: at Release, or when the hold ends
// with its dialog. Moving the hold hands the pause on to another dialog.
#include <string>

namespace screens {

class GamePauseHold {
 public:
  GamePauseHold() = default;
  explicit GamePauseHold(std::string source);
  GamePauseHold(GamePauseHold&& other) noexcept;
  GamePauseHold& operator=(GamePauseHold&& other);
  ~GamePauseHold() { Release(); }

  void Release();

 private:
  std::string source_;  // empty: nothing is held
};

}  // namespace screens
