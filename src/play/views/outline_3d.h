#pragma once
// Outlines its object's meshes while it is enabled, by appending a mask and a fill material to their renderers.
#include <vector>

#include "engine/scene3d/mesh_renderer.h"

namespace play {

class Outline3D : public engine::Component {
 public:
  static constexpr char kMaskMaterial[] = "Materials/OutlineMask";
  static constexpr char kFillMaterial[] = "Materials/OutlineFill";
  static void RegisterMaterials();
  // One normal per vertex; vertices at the same place share theirs, so that the outline has no gaps at edges.
  static std::vector<glm::vec3> SmoothNormals(const engine::Mesh& mesh);

  // A change reaches the materials in the next frame.
  engine::CompareFunction MaskMode() const { return maskMode_; }
  void SetMaskMode(engine::CompareFunction mode) { Change(maskMode_, mode); }
  engine::CompareFunction FillMode() const { return fillMode_; }
  void SetFillMode(engine::CompareFunction mode) { Change(fillMode_, mode); }
  engine::Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(engine::Color color) { Change(outlineColor_, color); }
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { Change(outlineWidth_, width); }
  void UpdateMaterialProperties();

  // For templates: works the smoothed normals out now and keeps them for the first activation, or drops them.
  void SetPrecomputeOutline(bool precompute);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  struct Baked {
    engine::MeshPtr mesh;
    std::vector<glm::vec3> normals;
  };

  template <class T>
  void Change(T& setting, const T& value) {
    setting = value;
    UpdateMaterialProperties();
  }
  std::vector<engine::MeshRenderer*> SolidRenderers() const;
  void Init();
  void LoadSmoothNormals(engine::Mesh& mesh) const;
  engine::Routine ApplyNextFrame();

  engine::CompareFunction maskMode_ = engine::CompareFunction::Disabled;
  engine::CompareFunction fillMode_ = engine::CompareFunction::Disabled;
  engine::Color outlineColor_ = engine::Color::White();
  float outlineWidth_ = 2;
  std::vector<Baked> baked_;

  bool initFlag_ = false;
  std::vector<engine::Handle<engine::MeshRenderer>> renderers_;
  engine::MaterialPtr mask_, fill_;
  engine::RoutineHandle pendingUpdate_;
};

}  // namespace play
