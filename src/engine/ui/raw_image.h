#pragma once
// Draws a texture (a render texture, for example), or a plain rectangle without one.
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const Rect& UvRect() const { return uv_; }
  void SetUvRect(const Rect& uv) { uv_ = uv; }

  void PopulateMesh(UiMesh& mesh) override { mesh.AddRect(RT().GetRect(), GetColor(), uv_); }
  std::shared_ptr<Texture> MainTexture() const override { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
