#pragma once
// The models of the goods. Each stands on its origin, faces +Z and fits one place of a shelf.
#include <string_view>

#include "engine/scene3d/material.h"
#include "engine/scene3d/mesh.h"

namespace engine {
class SceneObject;
}

namespace engine::art {

inline constexpr glm::vec3 kMaxGoodsSize{1.5f, 2.3f, 1.35f};

std::vector<std::string_view> GoodsNames();
// Null for an unknown name. The texture coordinates are the vertices' x and y.
MeshPtr BuildGoodsMesh(std::string_view name);
MaterialPtr GoodsMaterial();
// A new child that shows the goods, built on the spot.
SceneObject& AddGoods(SceneObject& parent, std::string_view name);

}  // namespace engine::art
