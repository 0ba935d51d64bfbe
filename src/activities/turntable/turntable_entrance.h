#pragma once
// A plain wheel button: it opens the wheel whatever the progress. No screen carries it (it would open wheels ahead
// of their levels); it is kept for screens that may.
#include "engine/component.h"
#include "engine/handle.h"

namespace shell {
class MButton;
}

namespace activities {

class TurntableEntrance final : public engine::Component {
 public:
  explicit TurntableEntrance(shell::MButton* button) : button_(button) {}

  // The wheel button in an empty node.
  static TurntableEntrance* Build(engine::SceneObject& slot);

  void OnClickButton();
  void OnCreated() override;

 private:
  engine::Handle<shell::MButton> button_;
};

}  // namespace activities
