#pragma once
// A picture the renderer can sample: RGBA pixels held in memory, or a target a camera draws into.
// Row 0 is the top of the picture and is sampled at v = 0; alpha is straight.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  enum class Filter { Linear, Nearest, Mipmapped };
  enum class Wrap { Clamp, Repeat };

  // Four bytes per pixel; pixels that `rgba` does not cover are transparent.
  Texture(int width, int height, std::vector<uint8_t> rgba = {});
  // A texture without pixels of its own, with a depth buffer, for Camera::SetTargetTexture.
  static TexturePtr CreateRenderTarget(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsRenderTarget() const { return renderTarget_; }

  std::span<const uint8_t> Pixels() const { return pixels_; }
  // Write access; the renderer uploads the pixels again before it next uses them.
  std::span<uint8_t> EditPixels();
  // Grows with every change of pixels or sampling.
  uint32_t Version() const { return version_; }

  Filter GetFilter() const { return filter_; }
  Wrap GetWrap() const { return wrap_; }
  void SetSampling(Filter filter, Wrap wrap);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint32_t version_ = 1;
  Filter filter_ = Filter::Linear;
  Wrap wrap_ = Wrap::Clamp;
  bool renderTarget_ = false;
};

}  // namespace engine
