/*
 * Particle systems are stepped with fixed frame times, then judged by their particle count or by
 * the mesh they produce. The fixture holds one engine and one node, to which each test adds its
 * emitter. Scene particles are read from the MeshRenderer's mesh, UI particles from the Graphic's.
 */
#include "engine/particles/particles.h"

#include <gtest/gtest.h>

#include "engine/scene3d/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

class Particles : public testing::Test {
 protected:
  std::vector<std::size_t> Counts(const ParticleSystem& system, int frames) {
    std::vector<std::size_t> counts;
    for (int i = 0; i < frames; ++i) {
      engine->Step(0.25);
      counts.push_back(system.ParticleCount());
    }
    return counts;
  }

  // Must stay above node, whose initialiser already uses the engine.
  testing_support::HeadlessEngine engine;
  SceneObject* node = engine->CreateObject("effect");
};

TEST_F(Particles, BurstsAndRatesEmitOnSchedule) {
  // Counts are taken every 0.25 s. A rate of 6 adds 1.5 per frame and the fraction carries over:
  // 1.5, 3, 4.5, 6 show as 1, 3, 4, 6, then the duration ends.
  const std::pair<ParticleSettings, std::vector<std::size_t>> cases[] = {
      {{.burst = 5, .startDelay = 0.5f, .lifetime = 0.5f}, {0, 5, 5, 0, 0, 0}},
      {{.rate = 6, .duration = 1, .lifetime = 9}, {1, 3, 4, 6, 6, 6}},
      {{.burst = 2, .duration = 0.5f, .loop = true, .lifetime = 9}, {2, 2, 4, 4, 6, 6}},
      {{.burst = 2, .playOnAwake = false}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [settings, counts] : cases)
    EXPECT_EQ(Counts(*node->AddComponent<ParticleSystem>(settings), 6), counts);
}

TEST_F(Particles, AReusedEmitterStartsCleanAndLeavesTheSharedRandomAlone) {
  // A copy, so drawing from it leaves the engine's generator alone; equal next numbers at the end
  // prove that the particles drew nothing from the shared one.
  Random untouched = engine->SharedRandom();
  const auto* system = AddSceneParticles(*node, {.burst = 3, .lifetime = 9});
  const Mesh& mesh = *node->GetComponent<MeshRenderer>()->SharedMesh();
  engine.Frames(1);
  node->SetActive(false);
  EXPECT_FALSE(system->IsPlaying());
  node->SetActive(true);
  EXPECT_TRUE(mesh.indices.empty());
  engine.Frames(1);
  // Six indices for each of the three quads; particles surviving from the first run would make it
  // more.
  EXPECT_EQ(mesh.indices.size(), 3u * 6);
  EXPECT_EQ(engine->SharedRandom().NextUInt(), untouched.NextUInt());
}

TEST_F(Particles, AParticleMovesAndChangesOverItsLife) {
  AddUiParticles(*node, {.burst = 1,
                         .speed = 8,
                         .direction = 0,
                         .spread = 0,
                         .worldSpace = true,
                         .size = 4,
                         .colors = {{1, 0, 0, 1}},
                         .sizeOverLife = {1, 0},
                         .colorOverLife = {Color::White(), Color::White().WithAlpha(0)}});
  engine.Frames(3, 0.25);
  node->GetTransform().SetLocalPosition({0, 10, 0});
  UiMesh mesh;
  node->GetComponent<Graphic>()->PopulateMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // The particle is 0.5 s old after three frames, as it appears in the first at age zero. It has
  // moved 8 * 0.5 = 4 to the right and shrunk from 4 to 2, so x runs from 3 to 5. In world space
  // it stays behind when the node rises by 10, hence y around -10.
  EXPECT_EQ(mesh.vertices[0].position, glm::vec2(3, -11));
  EXPECT_EQ(mesh.vertices[2].position, glm::vec2(5, -9));
  EXPECT_EQ(mesh.vertices[0].color, (Color{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
