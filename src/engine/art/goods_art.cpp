/*
 * Looks up goods by name in a fixed table and turns their shapes into meshes. A shape is built,
 * shaded by Finish and converted on each request, as nothing is cached here.
 */
#include "engine/art/goods_art.h"

#include <algorithm>

#include "engine/art/goods_shapes.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene_object.h"

namespace engine::art {
namespace {

struct Goods {
  std::string_view name;
  Shape (*build)();
};

// The names serve as lookup keys and as node names, and GoodsNames returns them in this order.
constexpr Goods kGoods[] = {
    {"Cola", Cola},
    {"Milk", Milk},
    {"Apple", Apple},
    {"Cactus", Cactus},
    {"Duck", Duck},
    {"Donut", Donut},
    {"Juice", Juice},
    {"IceCream", IceCream},
    {"Teddy", Teddy},
    {"Pineapple", Pineapple},
    {"Jam", Jam},
    {"Gift", Gift},
    {"Coffee", Coffee},
    {"Cheese", Cheese},
    {"Grapes", Grapes},
    {"Rocket", Rocket},
    {"Watermelon", Watermelon},
    {"Cupcake", Cupcake},
    {"Penguin", Penguin},
    {"Carrot", Carrot},
    {"Soap", Soap},
    {"Fries", Fries},
    {"Mushroom", Mushroom},
    {"Potion", Potion},
    {"RewardBox", RewardBox},
};

// Darkens the foot of a model a little, where the shelf shades it.
void Finish(Vertex& vertex) {
  // Brightness rises from 0.84 at height 0 through 0.92 at 0.25 to full at 0.5 and above.
  const float shade = glm::mix(0.84f, 1.f, glm::smoothstep(0.f, 0.5f, vertex.position.y));
  vertex.color = (vertex.color * shade).WithAlpha(1.f);
  vertex.uv = vertex.position;
}

}  // namespace

std::vector<std::string_view> GoodsNames() {
  std::vector<std::string_view> names;
  for (const Goods& goods : kGoods) names.push_back(goods.name);
  return names;
}

MeshPtr BuildGoodsMesh(std::string_view name) {
  const auto goods = std::ranges::find(kGoods, name, &Goods::name);
  return goods == std::end(kGoods) ? nullptr : goods->build().Edited(Finish).ToMesh();
}

MaterialPtr GoodsMaterial() {
  auto material = std::make_shared<Material>();
  material->name = "Goods";
  material->gloss = true;
  return material;
}

SceneObject& AddGoods(SceneObject& parent, std::string_view name) {
  SceneObject& goods = *parent.AddChild(std::string(name));
  // Each call makes its own mesh and material, so many copies of one model cost as many builds. An
  // unknown name still adds the child, with a null mesh.
  goods.AddComponent<MeshRenderer>(BuildGoodsMesh(name), GoodsMaterial());
  return goods;
}

}  // namespace engine::art
