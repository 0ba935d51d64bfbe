/*
 * Appends two extra materials to each opaque mesh renderer under the object on activation and
 * removes exactly those on deactivation. The first activation makes the object's own copies of
 * both materials and writes smoothed normals into the meshes' uv3. Setters only store a value; one
 * pending routine copies the settings to the materials in the next frame.
 */
#include "play/views/outline_3d.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/resources.h"
#include "engine/scene_object.h"

namespace play {
namespace {

using engine::Material;
using engine::MaterialPtr;

MaterialPtr OutlineMaterial(const char* name, engine::Shading shading) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->shading = shading;
  material->zTest = engine::CompareFunction::Disabled;
  material->doubleSided = true;
  return material;
}

// A copy per outline, so that colour and width set on one object don't show on others; null if the
// material can't be loaded.
MaterialPtr InstanceOf(const char* path) {
  const MaterialPtr material = engine::Service<engine::Resources>().Load<Material>(path);
  return material ? material->Instantiate() : nullptr;
}

}  // namespace

void Outline3D::RegisterMaterials() {
  auto& resources = engine::Service<engine::Resources>();
  resources.Register(kMaskMaterial, OutlineMaterial("OutlineMask", engine::Shading::OutlineMask));
  resources.Register(kFillMaterial, OutlineMaterial("OutlineFill", engine::Shading::OutlineFill));
}

// Groups vertex indices by exact position and gives each group the normalised sum of its normals.
// A cube corner with normals (1,0,0), (0,1,0) and (0,0,1) ends with about (0.58, 0.58, 0.58) at
// all three vertices; a vertex alone at its place keeps its normal.
std::vector<glm::vec3> Outline3D::SmoothNormals(const engine::Mesh& mesh) {
  std::map<std::array<float, 3>, std::vector<std::size_t>> byPosition;
  std::vector<glm::vec3> normals;
  for (const engine::Vertex& vertex : mesh.vertices) {
    byPosition[{vertex.position.x, vertex.position.y, vertex.position.z}].push_back(normals.size());
    normals.push_back(vertex.normal);
  }
  for (const auto& [position, group] : byPosition) {
    if (group.size() < 2) continue;
    glm::vec3 sum(0.f);
    for (std::size_t index : group) sum += normals[index];
    // Opposite normals cancel to zero, which has no direction to normalise and would give NaN, so
    // zero is kept.
    for (std::size_t index : group) normals[index] = sum == glm::vec3(0.f) ? sum : glm::normalize(sum);
  }
  return normals;
}

// Particles and other see-through things below the object get no outline.
std::vector<engine::MeshRenderer*> Outline3D::SolidRenderers() const {
  auto renderers = Object().GetComponentsInChildren<engine::MeshRenderer>(true);
  std::erase_if(renderers, [](const engine::MeshRenderer* renderer) {
    const Material* material = renderer->SharedMaterial();
    return !renderer->SharedMesh() || !material || material->blend != engine::Blend::Opaque;
  });
  return renderers;
}

void Outline3D::SetPrecomputeOutline(bool precompute) {
  baked_.clear();
  if (!precompute) return;
  for (const engine::MeshRenderer* renderer : SolidRenderers()) {
    const engine::MeshPtr& mesh = renderer->SharedMesh();
    // Renderers that share a mesh need one entry.
    if (std::ranges::find(baked_, mesh, &Baked::mesh) == baked_.end()) baked_.push_back({mesh, SmoothNormals(*mesh)});
  }
}

void Outline3D::Init() {
  // Set even when a material is missing: renderers_ then stays empty and no later activation tries
  // again.
  initFlag_ = true;
  mask_ = InstanceOf(kMaskMaterial);
  fill_ = InstanceOf(kFillMaterial);
  if (!mask_ || !fill_) return;
  for (engine::MeshRenderer* renderer : SolidRenderers()) {
    renderers_.emplace_back(renderer);
    LoadSmoothNormals(*renderer->SharedMesh());
  }
}

void Outline3D::LoadSmoothNormals(engine::Mesh& mesh) const {
  if (!mesh.uv3.empty()) return;  // another outline has been there
  const auto baked = std::ranges::find_if(baked_, [&](const Baked& entry) { return entry.mesh.get() == &mesh; });
  // Prefers the normals baked for this very mesh and works them out only when there are none.
  mesh.uv3 = baked == baked_.end() ? SmoothNormals(mesh) : baked->normals;
  mesh.MarkChanged();
}

void Outline3D::OnActivated() {
  if (!initFlag_) Init();
  UpdateMaterialProperties();
  for (const auto& renderer : renderers_) {
    if (!renderer) continue;
    std::vector<MaterialPtr> materials = renderer->SharedMaterials();
    materials.insert(materials.end(), {mask_, fill_});
    renderer->SetMaterials(std::move(materials));
  }
}

// Takes off its own two, wherever they are: the renderer's other materials may have changed meanwhile.
void Outline3D::OnDeactivated() {
  for (const auto& renderer : renderers_) {
    if (!renderer) continue;
    std::vector<MaterialPtr> materials = renderer->SharedMaterials();
    std::erase_if(materials, [this](const MaterialPtr& material) { return material == mask_ || material == fill_; });
    renderer->SetMaterials(std::move(materials));
  }
}

void Outline3D::UpdateMaterialProperties() {
  // One running routine is enough: it reads the settings after its wait, so changes made meanwhile
  // go along. While inactive nothing is started; OnActivated calls this again.
  if (IsActive() && !pendingUpdate_.Running()) pendingUpdate_ = StartRoutine(ApplyNextFrame());
}

engine::Routine Outline3D::ApplyNextFrame() {
  co_await engine::NextFrame{};
  if (!mask_ || !fill_) co_return;
  fill_->outlineColor = outlineColor_;
  fill_->zTest = fillMode_;
  fill_->outlineWidth = outlineWidth_;
  mask_->zTest = maskMode_;
}

}  // namespace play
