#pragma once
#include "engine/component.h"

namespace console {

// F1 opens the console over whatever shows.
class GMHotKey final : public engine::Component {
 public:
  void OnFrame() override;
};

}  // namespace console
