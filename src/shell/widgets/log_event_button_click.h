#pragma once
// Put on a button in a template: each click sends the event `eventType` with "Type" = `position`, the current level
// and the wallet.
#include <string>

#include "engine/component.h"

namespace shell {

class LogEventButtonClick final : public engine::Component {
 public:
  static constexpr const char* kButtonClick = "Button_Click";

  LogEventButtonClick(std::string eventType, std::string position)
      : eventType_(std::move(eventType)), position_(std::move(position)) {}

  void OnCreated() override;

 private:
  void Send() const;

  std::string eventType_;
  std::string position_;
};

}  // namespace shell
