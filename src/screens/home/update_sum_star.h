#pragma once
// Shows how many stars the player's bag holds.
#include "engine/component.h"
#include "engine/ui/text.h"

namespace screens {

class UpdateSumStar final : public engine::Component {
 public:
  explicit UpdateSumStar(engine::Text* ttNum = nullptr) : ttNum_(ttNum) {}
  void UpdateCount();

  void OnCreated() override;
  void OnStarted() override { UpdateCount(); }
  void OnDestroyed() override;

 private:
  engine::Handle<engine::Text> ttNum_;
};

}  // namespace screens
