#pragma once
// A rewarded video's answer that reaches its dialog once: repeated answers, and any after the dialog is gone, do
// nothing.
#include <memory>
#include <string>
#include <utility>

#include "engine/scene_object.h"
#include "play/ports/ads_port.h"

namespace economy {

template <class T>
play::AdsPort::Callback FirstAnswerTo(T* dialog, void (T::*handler)(const std::string&)) {
  auto answered = std::make_shared<bool>(false);
  return [self = engine::Handle<T>(dialog), answered, handler](const std::string& result) {
    if (std::exchange(*answered, true) || !self) return;
    (self.Get()->*handler)(result);
  };
}

}  // namespace economy
