#pragma once
// Shows the frost overlay exactly while the freeze holds the clock.
#include "engine/scene_object.h"
#include "foundation/events/event_subscriber.h"
#include "play/flow/play_events.h"

namespace play {

class FreezeRoot final : public engine::Component {
 public:
  explicit FreezeRoot(engine::SceneObject* freeze) : freeze_(freeze) {}

  void OnCreated() override {
    subscriber_.Subscribe<FreezeEvent>(this, [this](const FreezeEvent& e) { freeze_->SetActive(e.ActiveStage()); });
  }

 private:
  engine::SceneObject* freeze_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
