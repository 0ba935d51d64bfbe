/*
 * Converts between engine textures and PNG files through SDL surfaces with four bytes a pixel, in
 * the order red, green, blue, alpha.
 */
#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include "engine/log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

}  // namespace

bool SavePng(const Texture& picture, const std::string& path) {
  auto* pixels = const_cast<uint8_t*>(picture.Pixels().data());  // SDL only reads them
  // The surface borrows the texture's pixels and does not copy them, so the picture must outlive
  // it.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width(), picture.Height(), 32,
                                                                 picture.Width() * 4, SDL_PIXELFORMAT_RGBA32));
  if (pixels && surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
  Log::Error("cannot write " + path + ": " + SDL_GetError());
  return false;
}

TexturePtr LoadPng(const std::string& path) {
  const Surface file = Own(IMG_Load(path.c_str()));
  // Whatever format the file has, the bytes end up in RGBA order. A failed load passes null on, so
  // one check below covers both steps.
  const Surface rgba = Own(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) {
    Log::Error("cannot read " + path + ": " + SDL_GetError());
    return nullptr;
  }
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  // Copies the pixels before the surface is freed on return; 10 by 5 pixels make 200 bytes.
  return std::make_shared<Texture>(rgba->w, rgba->h, std::vector<uint8_t>(bytes, bytes + rgba->pitch * rgba->h));
}

}  // namespace engine
