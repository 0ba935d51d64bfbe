#pragma once
// A camera looks along its object's +Z. Screen points are pixels from the bottom left of its target; their z is the
// distance in front of the camera in world units.
#include "engine/color.h"
#include "engine/graphics/texture.h"
#include "engine/scene3d/bounds.h"
#include "engine/scene3d/layers.h"
#include "engine/scene3d/listed_component.h"

namespace engine {

struct Lens {
  bool orthographic = false;
  float fieldOfView = 60.f;      // vertical, in degrees
  float orthographicSize = 5.f;  // half the height of the view
  float nearClip = 0.3f;
  float farClip = 1000.f;
  // Moves the picture without turning the camera, in halves of the view: (0, -1) looks half a view lower.
  glm::vec2 shift{0.f};
  // The narrowest width over height that keeps the whole width of the view: on a narrower screen the view grows
  // taller around the same centre instead of losing its sides. 0: none.
  float minAspect = 0.f;
};

class Camera : public ListedComponent<Camera> {
 public:
  static constexpr const char* kMainTag = "MainCamera";
  // The first active camera whose object has the tag kMainTag, or null.
  static Camera* Main();

  explicit Camera(const Lens& lens = {}) : lens_(lens) {}

  const Lens& GetLens() const { return lens_; }
  void SetLens(const Lens& lens) { lens_ = lens; }
  LayerMask CullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  const Color& BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }
  // A Texture::CreateRenderTarget to draw into; null draws to the screen.
  const TexturePtr& TargetTexture() const { return target_; }
  void SetTargetTexture(TexturePtr target) { target_ = std::move(target); }

  glm::vec2 PixelSize() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Starts on the near plane; its direction has length 1.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  // Half the width and height of the view at a distance.
  glm::vec2 HalfExtent(float distance) const;
  // How much taller the view is than the lens gives, to keep its width on a narrow screen.
  float Widening() const;
  glm::vec2 Shift() const;

  Lens lens_;
  LayerMask cullingMask_ = kAllLayers;
  Color background_ = Color::Black();
  TexturePtr target_;
};

}  // namespace engine
