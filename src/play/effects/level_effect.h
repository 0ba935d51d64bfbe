#pragma once
// Base of the booster effects: one that is under way when its level ends must not reach into the next.
#include "engine/component.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_subscriber.h"

namespace play {

class LevelEffect : public engine::Component, public foundation::IEventSender {
 public:
  void OnCreated() final {
    foundation::DispatcherMgr::On("GamePlay_GameEnded", this, &LevelEffect::Cancel);
    Setup();
  }
  void OnDestroyed() final {
    foundation::DispatcherMgr::OffAll(this);
    eventSubscriber_.Dispose();
  }

 protected:
  // Subscribes to the effect's events.
  virtual void Setup() = 0;
  // Stops the effect and puts its objects away.
  virtual void Cancel() = 0;

  foundation::EventSubscriber eventSubscriber_;
};

}  // namespace play
