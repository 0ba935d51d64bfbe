#pragma once
// A layer content with a dimming mask on its own node and the standard entry and exit animation of its panel.
// A template builds the panel first and hands it to the constructor. The node is stretched over its layer.
// A class that overrides OnCreated or OnDestroyed calls this base's first.
#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/raw_image.h"
#include "shell/ui/layer_content.h"

namespace shell {

class DialogBase : public LayerContent {
 public:
  using Callback = std::function<void()>;
  static constexpr float kDefaultMaskAlpha = 0.94f;

  explicit DialogBase(engine::SceneObject* panel = nullptr, float maskAlpha = kDefaultMaskAlpha)
      : tfRoot(panel), fMaskAlpha(maskAlpha) {}

  engine::Handle<engine::RawImage> imgMask;
  engine::Handle<engine::SceneObject> tfRoot;  // the panel; without one the callbacks run at once
  glm::vec3 vecOrign{0.f};                     // the panel's resting local position
  float fMaskAlpha;

  // The callback runs when the entry animation ends.
  void _Open(Callback callback = nullptr);
  // Plays the exit animation, closes the dialog through its layer, then runs the callback.
  void _Close(Callback callback = nullptr);
  void ShowMask();
  void HideMask();

  void OnCreated() override;
  void OnDestroyed() override;

 protected:
  void CreateMaskLayer();
  void SetMaskLayer(engine::RawImage* image);

 private:
  engine::Tween twMaskShow_, twMaskHide_, twOpen_, twClose_;
};

}  // namespace shell
