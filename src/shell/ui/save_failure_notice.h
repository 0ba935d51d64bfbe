#pragma once
// While the player's store cannot save (a full disk, a read-only folder), a strip over every screen says so and
// why: the log may not be writable either. It tries to bring the store level again once a second and goes once
// the disk holds everything.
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

  engine::Handle<engine::SceneObject> strip_;
  engine::Handle<engine::Text> text_;
  double nextTry_ = 0;
};

}  // namespace shell
