#pragma once
// The home screen, the content of layer 0: background, top and bottom bars, and the icons that rewards fly to.
#include "engine/ui/image.h"
#include "foundation/events/event_subscriber.h"
#include "shell/ui/layer_content.h"

namespace screens {

class SceneMain final : public shell::LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/Scenes/MainScene";
  static constexpr float kMoveSeconds = 0.3f;

  struct Parts {
    engine::Handle<engine::SceneObject> tfTop, tfBottom, starIcon, starBG, goldIcon, energyIcon;
    engine::Handle<engine::Image> background;
  };

  // The live home screen, or null.
  static SceneMain* ins();
  // The player sees the home screen: its layer is up and no level is being entered over it, as the first start
  // goes straight into level 1 while the home screen opens.
  static bool Showing();

  explicit SceneMain(Parts parts) : parts_(std::move(parts)) {}
  const Parts& Nodes() const { return parts_; }

  void UpdateBackground();
  void MainMenuMoveUp(bool up);

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  Parts parts_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace screens
