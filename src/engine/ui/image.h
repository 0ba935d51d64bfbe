#pragma once
// Draws a sprite (or, without one, a plain rectangle). A sprite with borders is nine-sliced.
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// The side a fill grows from; the radial ones start at the top.
enum class FillMethod { Horizontal, HorizontalFromRight, Vertical, VerticalFromTop, Radial, RadialCounterClockwise };

class Image : public Graphic {
 public:
  explicit Image(SpritePtr sprite = nullptr) : sprite_(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // The part that is drawn, 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Fits the sprite into the rectangle without distorting it.
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // Touches on pixels less opaque than this pass through.
  void SetAlphaHitTestMinimumThreshold(float threshold) { hitThreshold_ = threshold; }
  // Gives the rectangle the sprite's size.
  void SetNativeSize();

  void PopulateMesh(UiMesh& mesh) override;
  std::shared_ptr<Texture> MainTexture() const override { return sprite_ ? sprite_->GetTexture() : nullptr; }
  bool AcceptsPoint(glm::vec2 local) const override;
  // The part of the drawn rectangle inside the sprite's padding, in the node's own space.
  Rect ContentRect() const;

 private:
  Rect DrawnRect() const;

  SpritePtr sprite_;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool preserveAspect_ = false;
  float hitThreshold_ = 0;
};

}  // namespace engine
