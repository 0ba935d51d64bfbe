#pragma once
// Plays an event of the AudioManager when its element is clicked, or already when it is pressed.
#include <string>

#include "engine/ui/pointer_handlers.h"
#include "shell/audio/audio_manager.h"

namespace shell {

class TouchAudioPlayer final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerClickHandler {
 public:
  explicit TouchAudioPlayer(std::string eventName, bool triggerOnTouchDown = false)
      : eventName_(std::move(eventName)), triggerOnTouchDown_(triggerOnTouchDown) {}

  void OnPointerDown(const engine::PointerEventData&) override {
    if (triggerOnTouchDown_) AudioManager::Instance().Play(eventName_);
  }
  void OnPointerClick(const engine::PointerEventData&) override {
    if (!triggerOnTouchDown_) AudioManager::Instance().Play(eventName_);
  }

 private:
  std::string eventName_;
  bool triggerOnTouchDown_;
};

}  // namespace shell
