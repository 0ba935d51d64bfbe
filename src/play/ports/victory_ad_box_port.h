#pragma once
// The victory ad box, its own step of the win sequence. By default it is never offered.
#include <functional>

namespace play {

class VictoryAdBoxPort {
 public:
  // Runs when the box has closed.
  using CloseCall = std::function<void()>;

  virtual ~VictoryAdBoxPort() = default;

  // Whether this win offers the box; the win sequence asks once.
  virtual bool TryShow() { return false; }
  // What the last TryShow answered: the victory dialog then leaves out its own interstitial. Asking TryShow
  // again would answer otherwise once the box's interstitial has shown.
  virtual bool Offered() { return false; }
  virtual void Open(CloseCall closeCall) { closeCall(); }
};

}  // namespace play
