#include "foundation/animation/callback_listener.h"

#include <cmath>

#include "foundation/animation/a_event_handler.h"

namespace foundation {

void CallbackListener::OnCreated() {
  animator_ = Object().GetComponent<engine::Animator>();
  if (animator_)
    animator_->AddEventHandler(A_EventHandler::func, this, [this](const auto& event) { OnClipEvent(event); });
}

void CallbackListener::OnClipEvent(const engine::AnimationEvent& event) const {
  const engine::AnimationClip* clip = animator_->CurrentClip();
  if (!clip) return;
  // To the nearest frame: the product can lie a hair above the frame that the time was computed from.
  const int frame = static_cast<int>(std::lround(clip->FrameRate() * event.time));
  for (const FrameCallback& callback : A_EventHandler::Handler().GetAction(animator_.Get(), clip, frame))
    if (!callback.Expired()) callback(event);
}

}  // namespace foundation
