#pragma once

namespace shell {

// The UI layers. The number is also the drawing order; the members convert to int.
struct LayerEnum {
  enum : int { Main = 0, GamePlay = 1, Popup = 3, Load = 4, Tip = 5, Waiting = 6, Guide = 10 };
};

}  // namespace shell
