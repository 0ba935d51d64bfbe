#pragma once
// Highlights the hint button after a while without a merge, and the freeze button while the clock is low.
#include "engine/component.h"
#include "foundation/events/event_subscriber.h"

namespace play {

class UIPropsItem;

class PropGuidController final : public engine::Component {
 public:
  PropGuidController(UIPropsItem* hintPropItem, UIPropsItem* freezePropItem)
      : hint_{hintPropItem, {}}, freeze_{freezePropItem, {}} {}

  void OnStarted() override;
  void OnFrame() override;

 private:
  struct Guide {
    UIPropsItem* button;
    engine::RoutineHandle routine;
  };
  using Condition = bool (PropGuidController::*)() const;

  bool CheckHintCanGuid() const;
  bool CheckFreezeCanGuid() const;
  void Start(Guide& guide, Condition condition, int playTimes, float cycleSeconds);
  void Stop(Guide& guide);
  void StopBoth();
  engine::Routine Highlight(UIPropsItem* button, Condition condition, int playTimes, float cycleSeconds);

  Guide hint_, freeze_;
  float notValidOperationTime_ = 0;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
