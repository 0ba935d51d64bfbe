/*
 * Joins an emitter to what draws it. On a canvas, ParticleGraphic writes the emitter's quads
 * whenever its mesh is populated; in the 3D scene, ParticleMesher rewrites a mesh that it shares
 * with a MeshRenderer. Both hold the emitter by a Handle and test it before use. The emitter must
 * be added first, since the others are built from it.
 */
#include "engine/particles/particles.h"

#include "engine/particles/particle_pictures.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

class ParticleGraphic final : public Graphic {
 public:
  // The picture is copied so that MainTexture does not need the emitter.
  explicit ParticleGraphic(ParticleSystem* system) : system_(system), picture_(system->Settings().picture) {
    SetRaycastTarget(false);
    if (system->Settings().additive) SetMaterial(UiMaterial::Additive);
  }

  void PopulateMesh(UiMesh& mesh) override {
    if (!system_) return;
    for (const ParticleSystem::Quad& quad : system_->Quads()) {
      std::array<UiVertex, 4> corners;
      for (std::size_t i = 0; i < 4; ++i)
        corners[i] = {glm::vec2(quad.corners[i]), quad.color * GetColor(), ParticleSystem::kQuadUv[i]};
      mesh.AddQuad(corners);
    }
  }
  TexturePtr MainTexture() const override { return TextureOf(picture_); }

 private:
  Handle<ParticleSystem> system_;
  ParticlePicture picture_;
};

// Keeps a mesh in step with the emitter, which was added before it and so has already moved.
class ParticleMesher final : public Component {
 public:
  ParticleMesher(ParticleSystem* system, MeshPtr mesh) : system_(system), mesh_(std::move(mesh)) {}

  // Updates the mesh at once, so that quads left from before a deactivation do not linger until
  // the next late frame.
  void OnActivated() override { OnLateFrame(); }
  void OnLateFrame() override {
    // Nothing to do while both are empty. When the last particle has just died the mesh still has
    // vertices, so one more pass clears them.
    if (!system_ || (mesh_->vertices.empty() && system_->ParticleCount() == 0)) return;
    mesh_->vertices.clear();
    mesh_->indices.clear();
    for (const ParticleSystem::Quad& quad : system_->Quads()) {
      const auto first = static_cast<uint32_t>(mesh_->vertices.size());
      for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 uv = ParticleSystem::kQuadUv[i];
        // The canvas takes kQuadUv as it is, but here v is flipped: the picture's bottom-left
        // corner (0, 0) becomes (0, 1).
        mesh_->vertices.push_back({.position = quad.corners[i], .uv = {uv.x, 1 - uv.y}, .color = quad.color});
      }
      // Two triangles share corners 0 and 2. For the second quad `first` is 4, which gives 4, 5, 6
      // and 4, 6, 7.
      for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh_->indices.push_back(first + corner);
    }
    mesh_->MarkChanged();
  }

 private:
  Handle<ParticleSystem> system_;
  MeshPtr mesh_;
};

MaterialPtr MaterialFor(const ParticleSettings& settings) {
  auto material = std::make_shared<Material>();
  material->name = "Particles";
  material->shading = Shading::Unlit;
  material->blend = settings.additive ? Blend::Additive : Blend::Alpha;
  // The depth test passes everywhere, so nearer geometry already drawn does not hide the
  // particles.
  material->zTest = CompareFunction::Always;
  material->doubleSided = true;
  material->sortingOrder = 100;
  material->baseMap = TextureOf(settings.picture);
  return material;
}

}  // namespace

ParticleSystem* AddUiParticles(SceneObject& node, ParticleSettings settings) {
  auto* system = node.AddComponent<ParticleSystem>(std::move(settings));
  node.AddComponent<ParticleGraphic>(system);
  return system;
}

ParticleSystem* AddSceneParticles(SceneObject& node, ParticleSettings settings) {
  auto* system = node.AddComponent<ParticleSystem>(std::move(settings));
  const auto mesh = std::make_shared<Mesh>();
  // The settings are read back from the emitter because the parameter has been moved from.
  node.AddComponent<MeshRenderer>(mesh, MaterialFor(system->Settings()));
  node.AddComponent<ParticleMesher>(system, mesh);
  return system;
}

}  // namespace engine
