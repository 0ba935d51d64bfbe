#pragma once
// The loading screen: runs the loading chain, shows its progress, then hands over to the first screen.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_subscriber.h"
#include "shell/boot/loading_manager.h"
#include "shell/ui/layer_content.h"

namespace shell {

class SceneLoading final : public LayerContent {
 public:
  SceneLoading(engine::Image* imgProgress, engine::Text* textProgress)
      : imgProgress_(imgProgress), textProgress_(textProgress) {}

  void OnStarted() override;
  void OnDestroyed() override { subscriber_.Dispose(); }

 private:
  void OnLoadingProgressUpdated(const LoadingProgressUpdated& evt) { ShowProgress(evt.Progress()); }
  void ShowProgress(float progress);
  static void _jumpScene(engine::Handle<SceneLoading> screen);

  engine::Handle<engine::Image> imgProgress_;
  engine::Handle<engine::Text> textProgress_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace shell
