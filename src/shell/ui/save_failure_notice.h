#pragma once
// While the player's store cannot save (a full disk), a strip over every screen says so: the log may not be
// writable either. It tries to bring the store level again once a second and goes once the disk holds everything.
#include "engine/handle.h"
#include "foundation/singletons/node_singleton.h"

namespace engine {
class Text;
}

namespace shell {

class SaveFailureNotice final : public foundation::NodeSingleton<SaveFailureNotice> {
 public:
  // The layer above every other one.
  static constexpr int kLayer = 20;
  static constexpr const char* kTextKey = "SaveFailed_Notice";
  // Until the language files are loaded.
  static constexpr const char* kFallbackText = "Your progress cannot be saved: the device's storage is full.";
  static constexpr double kRetrySeconds = 1;

  void OnFrame() override;
  bool Showing() const;

 private:
  void Show();

  engine::Handle<engine::SceneObject> strip_;
  engine::Handle<engine::Text> text_;
  double nextTry_ = 0;
};

}  // namespace shell
