#pragma once
// Base of every screen, dialog and tip that is placed on a UI layer.
#include "engine/ui/ui_component.h"

namespace shell {

class LayerContent : public engine::UiComponent {
 public:
  int Layer() const { return layer_; }
  // Closes it at once through its layer's controller.
  void Close();

  // Called by the layer's controller.
  virtual void OnShown();
  virtual void OnHide();
  // Destroys the object at the end of the frame, so a content may close itself from its own callbacks.
  virtual void OnClose();

 private:
  friend class LayerManager;
  friend class LayerControllerBase;

  // OnClose, once, even when its handlers ask for the closing again.
  void RunOnClose();

  int layer_ = 0;
  bool closed_ = false;
};

}  // namespace shell
