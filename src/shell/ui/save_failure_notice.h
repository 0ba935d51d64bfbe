#pragma once
// While the player's store cannot save (a full disk, a read-only folder), a strip at the top of the screen says so
// and why: the log may not be writable either. The screens are shown a little smaller below it, framed at their
// sides, so it covers no counter or control of any of them. It tries to bring the store level again once a second and goes once the disk holds everything.
#include "engine/handle.h"
#include "engine/kv_store.h"
#include "foundation/singletons/node_singleton.h"

namespace engine {
class Text;
}

namespace shell {

class SaveFailureNotice final : public foundation::NodeSingleton<SaveFailureNotice> {
 public:
  // The layer above every other one.
  static constexpr int kLayer = 20;
  static constexpr double kRetrySeconds = 1;
  // Its height below the screen's cut-outs, in canvas units: two lines of its text.
  static constexpr float kHeight = 84;
  struct Wording {
    const char* key;
    const char* fallback;  // until the language files are loaded
  };
  // What the strip says for what failed.
  static Wording WordingOf(engine::KeyValueStore::SaveFault fault);

  void OnFrame() override;
  bool Showing() const;

 private:
  void Show(engine::KeyValueStore::SaveFault fault);
  void Build();
  // Follows the canvas and its cut-outs.
  void Fit();

  engine::Handle<engine::SceneObject> strip_;
  engine::Handle<engine::Text> text_;
  double nextTry_ = 0;
};

}  // namespace shell
