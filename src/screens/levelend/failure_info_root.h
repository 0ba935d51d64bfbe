#pragma once
// The failure dialog's panel that shows why the level was lost and how far the player came.
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

// Of the level just lost: its time ran out, rather than its space.
bool LostOnTime();
const char* FailReasonKey();

class FailureInfoRoot final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::Text> progressText, completedNeedCountText, failReasonText;
    engine::Handle<engine::SceneObject> noSeatsLeftRoot;  // many triples are left
    engine::Handle<engine::SceneObject> leftPackRoot;     // only a few are
    engine::Handle<engine::SceneObject> outTimeObject, collectFullObject;
  };

  explicit FailureInfoRoot(Parts parts) : parts_(std::move(parts)) {}

  void OnStarted() override;

 private:
  Parts parts_;
};

}  // namespace screens
