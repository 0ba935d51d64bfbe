/*
 * Paints small white pictures whose shape lies in the alpha channel alone. Paint asks Opacity for
 * a value at each pixel's centre, and TextureOf keeps the finished texture per picture for later
 * calls.
 */
#include "engine/particles/particle_pictures.h"

#include <cmath>
#include <map>

#include <glm/glm.hpp>

#include "engine/services.h"

namespace engine {
namespace {

constexpr int kSide = 64;

// The opacity at a signed distance inside an edge.
float Edge(float inside) { return glm::smoothstep(0.f, 4.f / kSide, inside); }

float StarOpacity(glm::vec2 p) {
  // Folded into half of one point, where the outline is the single line from the tip to the notch.
  const float sector = glm::radians(72.f);
  // The angle is measured from straight up. The remainder takes it relative to the nearest tip and
  // abs mirrors it, so 80 degrees becomes 8.
  const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), sector));
  const glm::vec2 folded = glm::length(p) * glm::vec2(std::sin(angle), std::cos(angle));
  const glm::vec2 tip(0, 1), notch = 0.5f * glm::vec2(std::sin(sector / 2), std::cos(sector / 2));
  const glm::vec2 along = glm::normalize(notch - tip);
  // The second vector is the outline's normal on the centre's side, so the distance is positive
  // inside the star (about 0.44 at the centre) and negative outside.
  return Edge(glm::dot(folded - tip, glm::vec2(along.y, -along.x)));
}

// `p` runs from -1 to 1 across the picture.
float Opacity(ParticlePicture picture, glm::vec2 p) {
  const float radius = glm::length(p);
  const float glow = std::pow(1 - glm::smoothstep(0.f, 1.f, radius), 1.5f);
  switch (picture) {
    case ParticlePicture::Glow:
      return glow;
    case ParticlePicture::Disc:
      return Edge(0.98f - radius);
    case ParticlePicture::Ring:
      return Edge(0.98f - radius) * glm::smoothstep(0.6f, 0.9f, radius);
    case ParticlePicture::Sparkle:
      // The exponent below 1 bends the outline inwards between four points on the axes; max keeps
      // a fainter glow around them.
      return std::max(Edge(1.f - std::pow(std::abs(p.x), 0.55f) - std::pow(std::abs(p.y), 0.55f)), glow * 0.6f);
    case ParticlePicture::Star:
      return StarOpacity(p);
    case ParticlePicture::Confetti:
      return Edge(0.95f - std::abs(p.x)) * Edge(0.55f - std::abs(p.y));
  }
  return 0;
}

TexturePtr Paint(ParticlePicture picture) {
  std::vector<uint8_t> rgba(kSide * kSide * 4, 255);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Row 0 is the top, hence the flip of y. The half step samples pixel centres: column 0 gives
      // x = -63/64 and column 63 gives 63/64.
      const glm::vec2 p = (glm::vec2(column, kSide - 1 - row) + 0.5f) * (2.f / kSide) - 1.f;
      rgba[(row * kSide + column) * 4 + 3] = static_cast<uint8_t>(std::lround(255 * Opacity(picture, p)));
    }
  }
  return std::make_shared<Texture>(kSide, kSide, std::move(rgba));
}

}  // namespace

const TexturePtr& TextureOf(ParticlePicture picture) {
  // A new entry starts as a null pointer, which is the sign to paint. Map entries do not move, so
  // the returned reference survives later insertions.
  TexturePtr& texture = Service<std::map<ParticlePicture, TexturePtr>>()[picture];
  if (!texture) texture = Paint(picture);
  return texture;
}

}  // namespace engine
