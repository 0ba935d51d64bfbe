#pragma once
#include "engine/component.h"

namespace console {

// On Space, writes every gift condition label with its value to the error log.
class TestPopGift final : public engine::Component {
 public:
  void OnFrame() override;
};

}  // namespace console
