#pragma once
// Makes the button on its node close the layer content it belongs to.
#include "engine/component.h"
#include "engine/ui/ui_event.h"

namespace shell {

class LayerContentCloser final : public engine::Component {
 public:
  // Raised just before the content closes.
  engine::UiEvent<> onClose;

  void OnCreated() override;

 private:
  void OnClick();
};

}  // namespace shell
