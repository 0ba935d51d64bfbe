#pragma once
// The steps that the dialogs share on the way out of a level. A dialog has one LevelExit and is left only once:
// from the first request on, further presses and repeated answers of the ad service are ignored.
#include <functional>
#include <string>

#include "engine/component.h"
#include "foundation/events/event_subscriber.h"
#include "play/ports/ads_port.h"
#include "shell/ui/layer_content.h"

namespace screens {

class LevelExit {
 public:
  using Step = std::function<void()>;

  // No step runs once the dialog has been destroyed.
  explicit LevelExit(engine::Component& dialog) : dialog_(dialog) {}

  // For a dialog over a level in play, whose last drop may still land and end it: the content closes then.
  void CloseWhenLevelEnds(shell::LayerContent* content);

  // False when the dialog is already being left.
  bool Begin();
  bool Begun() const { return begun_; }

  // The step runs when the interstitial reports, whatever it reports.
  void AfterInterstitial(Step step) const;
  play::AdsPort::Callback OnAnyAdResult(Step step) const;

  // With energy: the level interstitial, the charge, then `replay`. Without: the get-energy box, and the same
  // without the interstitial if the player gets some there.
  void Restart(const std::string& place, Step replay);
  // Quits a paused level: the interstitial, the charge, then `close`, which gets the step that ends the level.
  void QuitPausedLevel(std::function<void(Step)> close);

 private:
  Step WhileAlive(Step step) const;

  engine::Component& dialog_;
  bool begun_ = false;
  foundation::EventSubscriber subscriber_;
};

}  // namespace screens
