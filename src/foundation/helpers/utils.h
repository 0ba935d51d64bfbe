/*
 * Shorthands that build glm vectors and one colour. Called with a single value, a vector builder
 * repeats it in each component, so Vec3(2) gives (2, 2, 2); the Int forms give integer vectors.
 */
#pragma once
// Builders of vectors and colours.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/color.h"

namespace foundation {

class Utils {
 public:
  static glm::vec3 Vec3(float x, float y, float z) { return {x, y, z}; }
  static glm::vec3 Vec3(float v) { return glm::vec3(v); }
  static glm::ivec3 Vec3Int(int x, int y, int z) { return {x, y, z}; }
  static glm::ivec3 Vec3Int(int v) { return glm::ivec3(v); }
  static glm::vec2 Vec2(float x, float y) { return {x, y}; }
  static glm::vec2 Vec2(float v) { return glm::vec2(v); }
  static glm::ivec2 Vec2Int(int x, int y) { return {x, y}; }
  static glm::ivec2 Vec2Int(int v) { return glm::ivec2(v); }
  // White with its alpha replaced; the other channels stay those of White.
  static engine::Color ColorA(float alpha) { return engine::Color::White().WithAlpha(alpha); }
};

}  // namespace foundation
