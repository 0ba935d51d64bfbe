#pragma once
// Home's wheel entrance: the levels passed toward the next wheel; when they are all passed its button opens it.
#include "activities/turntable/turntable_manager.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "foundation/events/event_subscriber.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace activities {

// The wheel icon (a button), a bar and its "{0}/{1}" count, in a 100 x 100 node.
struct TurntableProgressLook {
  engine::Text* text;
  engine::Image* fill;
  shell::MButton* button;
  static TurntableProgressLook Build(engine::SceneObject& slot);
  // Writes "{0}/{1}" and the fill of `shown` over `max`.
  void Show(int shown, int max) const;
};

// Opens the wheel when the progress is complete.
void OpenTurntableWhenDue(bool complete);

class LevelTurntableInMain final : public engine::Component {
 public:
  LevelTurntableInMain(engine::Text* progressText, engine::Image* progressImage, shell::MButton* getButton);

  // Fills home's LevelTurntable slot.
  static void Build(engine::SceneObject& slot);

  void ShowProgress();
  bool IsComplete() const { return isComplete_; }

  void OnCreated() override;
  void OnActivated() override;

 private:
  engine::Handle<engine::Text> progressText_;
  engine::Handle<engine::Image> progressImage_;
  engine::Handle<shell::MButton> getButton_;
  bool isComplete_ = false;
  foundation::EventSubscriber subscriber_;
};

}  // namespace activities
