#pragma once
// A piece of geometry under construction. Shapes are placed, painted and added together into a mesh.
#include <functional>

#include "engine/scene3d/mesh.h"

namespace engine {

class Shape {
 public:
  Shape() = default;
  explicit Shape(Mesh mesh) : mesh_(std::move(mesh)) {}

  Shape At(float x, float y, float z = 0.f) const;
  // Degrees about Z, then X, then Y.
  Shape Turned(float x, float y, float z) const;
  Shape Scaled(float x, float y, float z) const;
  Shape Scaled(float factor) const { return Scaled(factor, factor, factor); }
  // This shape together with its mirror image in the plane x = 0.
  Shape Paired() const;
  // `count` copies spread evenly round the Y axis.
  Shape Around(int count) const;
  Shape Painted(const Color& color) const;
  // Lets `edit` change every vertex.
  Shape Edited(const std::function<void(Vertex&)>& edit) const;
  // This shape with a flat figure of the XY plane laid, like a sticker, on the side that faces +Z.
  Shape WithDecal(const Shape& figure) const;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) {
    left += right;
    return left;
  }

  MeshPtr ToMesh() const { return std::make_shared<Mesh>(mesh_); }

 private:
  Shape Transformed(const glm::mat4& matrix) const;

  Mesh mesh_;
};

}  // namespace engine
