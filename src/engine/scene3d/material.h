#pragma once
// How a mesh is drawn.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/graphics/texture.h"

namespace engine {

enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

enum class Shading {
  Lit,
  Unlit,
  OutlineMask,  // draws nothing; marks the pixels the mesh covers
  OutlineFill,  // the mesh grown on screen, outside the marked pixels
};

// A blended material is drawn after the opaque ones, far to near, and writes no depth.
enum class Blend { Opaque, Alpha, Additive };

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

struct Material {
  static constexpr std::string_view kGlossKeyword = "_PBR_ON";
  static constexpr std::string_view kDarkenKeyword = "_DARKEN";

  std::string name;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  CompareFunction zTest = CompareFunction::LessEqual;
  bool doubleSided = false;
  int sortingOrder = 0;  // among blended materials, higher is drawn later

  Color color;               // multiplies the vertex colours and the base map
  bool vertexColors = true;  // false draws the mesh as if all its vertices were white
  TexturePtr baseMap;
  glm::vec2 baseMapTiling{1.f};
  glm::vec2 baseMapOffset{0.f};
  bool gloss = false;   // highlights on a lit surface
  bool darken = false;  // a lit surface standing in shadow: paler colours and flatter light

  Color outlineColor;
  float outlineWidth = 0.f;  // in 640ths of the target's height

  bool instance = false;  // one owner's private copy

  // A private copy, named "<name> (Instance)".
  MaterialPtr Instantiate() const;
  // Switches `gloss` or `darken` by keyword; other keywords mean nothing.
  void SetKeyword(std::string_view keyword, bool enabled);
};

}  // namespace engine
