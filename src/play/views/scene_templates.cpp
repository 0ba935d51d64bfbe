/*
 * Fills the resource service with what the play scene asks for by path: packed goods and rooms,
 * the camera, the question mark and its block material, and the collector's platform. The models
 * share one builder that looks its mesh up by the template's own path, so the mesh loader is
 * registered along with them.
 */
#include "play/views/scene_templates.h"

#include "engine/art/flat_art.h"
#include "engine/art/goods_art.h"
#include "engine/art/room_art.h"
#include "engine/resources.h"
#include "engine/scene3d/mesh_file.h"
#include "play/views/collector_view.h"
#include "shell/kit/sprites.h"

namespace play {
namespace {

namespace art = engine::art;
using engine::Resources;
using engine::SceneObject;

// A file that cannot be read gives a null mesh; the decoder gets the path along with the bytes.
engine::MeshPtr LoadMeshFile(const std::string& path) {
  const std::optional<std::string> bytes = engine::Service<Resources>().ReadBytes(path);
  return bytes ? engine::DecodeMesh(*bytes, path) : nullptr;
}

// Each template shows the packed mesh of its own path.
void RegisterModels(const std::string& bundle, const std::vector<std::string_view>& names,
                    const engine::MaterialPtr& material) {
  for (std::string_view name : names) {
    const std::string path = bundle + "/" + std::string(name);
    // The builder keeps its own copies, since `path` ends with this turn of the loop.
    engine::Service<Resources>().RegisterTemplate(path, [path, material](SceneObject& root) {
      root.AddComponent<engine::MeshRenderer>(engine::Service<Resources>().Load<engine::Mesh>(path), material);
    });
  }
}

engine::MaterialPtr QuestionMarkBlockMaterial() {
  engine::MaterialPtr material = art::GoodsMaterial();
  material->name = "QuestionMarkBlockMaterial";
  // With vertex colours off, the block shows the one colour set below.
  material->vertexColors = false;
  material->color = engine::Color::Hex(0x6A6F94);
  return material;
}

void BuildQuestionMark(SceneObject& root) {
  const engine::SpritePtr picture = shell::kit::SpriteOf(shell::kit::Icon::Question);
  root.AddComponent<engine::SpriteRenderer>(picture->GetTexture(), glm::vec2(1.15f))->SetColor(shell::kit::kGold);
}

void BuildPlatform(SceneObject& root) {
  constexpr int kPlaces = puzzle::Collector::Capacity;
  constexpr float kPitch = 1.7f;
  const engine::Shape slab = engine::shapes::RoundedBox({kPitch * kPlaces + 0.4f, 0.4f, 1.9f}, 0.12f, 0xF0BC7C);
  // Lowered by half its height of 0.4, which puts the top of a centred slab at y = 0, where the
  // places are.
  root.AddComponent<engine::MeshRenderer>(slab.At(0, -0.2f).ToMesh(), art::GoodsMaterial());
  for (int i = 0; i < kPlaces; ++i) {
    SceneObject* place = root.AddChild("Place" + std::to_string(i));
    // Centres the row on x = 0 with Place0 at the largest x. If there were 7 places, x would run
    // from 5.1 down to -5.1.
    place->GetTransform().SetLocalPosition({((kPlaces - 1) / 2.f - i) * kPitch, 0.f, 0.f});
    place->AddComponent<CollectorPlacePoint>();
  }
}

}  // namespace

void RegisterSceneTemplates() {
  auto& resources = engine::Service<Resources>();
  resources.AddLoader<engine::Mesh>(LoadMeshFile);
  RegisterModels("models/goods", art::GoodsNames(), art::GoodsMaterial());
  RegisterModels("models/rooms", art::RoomNames(), art::PaintedMaterial());
  resources.RegisterTemplate(kPlayCameraResource, art::AddShelfCamera);
  resources.Register("res/question_mark_block/QuestionMarkBlockMaterial", QuestionMarkBlockMaterial());
  resources.RegisterTemplate("res/question_mark_block/QuestionMark", BuildQuestionMark);
  // The path is joined from the collector view's own constants, so the two cannot drift apart.
  resources.RegisterTemplate(
      std::string(CollectorView::kPlatformBundle).append("/").append(CollectorView::kPlatformAsset), BuildPlatform);
}

}  // namespace play
