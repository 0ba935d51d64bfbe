/*
 * Generated shapes, goods models and the mesh file format are checked by measuring the geometry.
 * Shapes are compared with their known volumes, goods with the room of one shelf place, and a mesh
 * is encoded and decoded again. Damaged copies of a good encoding must decode to nothing.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/art/goods_art.h"
#include "engine/scene3d/mesh_file.h"
#include "engine/scene3d/shapes.h"
#include "support/near_vector.h"

namespace engine {
namespace {

using testing_support::Near;

// Negative when the triangles face inwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // One sixth of the triple product is the signed volume of the tetrahedron between the triangle
    // and the origin. Over a closed surface the parts outside the solid cancel, so a 1 x 2 x 3 box
    // gives 6 wherever it stands.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // A mirrored copy has its winding reversed unless the triangles are turned round; unturned, it
  // would count as -1 and the pair as 0 instead of 2.
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", shapes::Box({1, 2, 3}, 0), 6},
      {"rounded box", shapes::RoundedBox({1, 2, 3}, 0.1f, 0), 5.95f},
      {"cylinder", shapes::Cylinder(1, 2, 0, 32), 2 * kPi},
      {"sphere", shapes::Sphere(1, 0, 32), kPi * 4 / 3},
      {"torus", shapes::Torus(2, 1, 0, 32, 32), 4 * kPi * kPi},
      {"prism", shapes::Prism({{0, 0}, {2, 0}, {0, 2}}, 3, 0), 6},
      {"mirrored", shapes::Box({1, 1, 1}, 0).At(2, 0).Paired(), 2},
  };
  for (const auto& c : cases) {
    // Moved off the origin on purpose: the sum for a surface with a hole depends on where it
    // stands, so a gap shows up as a wrong volume.
    const MeshPtr mesh = c.shape.At(3, 1, 2).ToMesh();
    EXPECT_NEAR(Volume(*mesh), c.volume, c.volume * 0.03f) << c.name;
    const Vertex &a = mesh->vertices[mesh->indices[0]], &b = mesh->vertices[mesh->indices[1]],
                 &d = mesh->vertices[mesh->indices[2]];
    // Volume looks only at the winding, so the stored normal is compared with it here, on the
    // first triangle.
    EXPECT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, d.position - a.position)), 0) << c.name;
  }
}

TEST(GoodsArt, EveryKindStandsInsideOnePlace) {
  for (std::string_view name : art::GoodsNames()) {
    const Bounds bounds = art::BuildGoodsMesh(name)->GetBounds();
    // The farther side from the centre line is doubled in x and z, so an off-centre model needs
    // more room: from -0.3 to 0.5 counts as 1.0 wide. Height counts once, as goods stand on y = 0.
    const glm::vec3 reach = glm::max(-bounds.Min(), bounds.Max()) * glm::vec3(2, 1, 2);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(reach, art::kMaxGoodsSize + 0.02f))) << name;
    EXPECT_NEAR(bounds.Min().y, 0, 0.02f) << name;
  }
}

TEST(MeshFile, KeepsTheMesh) {
  const MeshPtr mesh = shapes::Sphere(1, 0x336699).ToMesh();
  const MeshPtr read = DecodeMesh(EncodeMesh(*mesh), "ball");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->indices, mesh->indices);
  EXPECT_TRUE(Near(read->vertices.back().position, mesh->vertices.back().position));
  EXPECT_TRUE(Near(read->vertices.back().normal, mesh->vertices.back().normal));
  EXPECT_EQ(read->vertices.back().color, Color::Hex(0x336699));
}

TEST(MeshFile, RefusesDamagedFiles) {
  const std::string good = EncodeMesh(*shapes::Box({1, 1, 1}, 0).ToMesh());
  // Overwrites four bytes of a copy, keeping the length. All bits set make a huge number as an
  // unsigned count or index, and NaN as a float position.
  const auto patched = [&](std::size_t at) { return std::string(good).replace(at, 4, "\xFF\xFF\xFF\xFF"); };
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 1)},
      {"magic", patched(0)},
      {"version", patched(4)},
      {"count", patched(8)},
      {"position", patched(16)},
      {"index", patched(good.size() - 4)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(DecodeMesh(bytes, name)) << name;
}

}  // namespace
}  // namespace engine
