/*
 * Builds a cabinet of goods on a stage of its own and takes its picture into a texture that a
 * RawImage on this node shows. OnCreated sets up stage, camera and texture once; an activation
 * switches the stage on for a single picture and then off again. With a headless backend there is
 * no stage, so the later callbacks test stage_ first.
 */
#include "shell/boot/goods_showcase.h"

#include "engine/art/goods_art.h"
#include "engine/art/shelf_art.h"
#include "engine/engine.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/raw_image.h"

namespace shell {
namespace {

namespace art = engine::art;

// Far from the play scene, whose camera does not reach it.
constexpr glm::vec3 kStagePosition{0, 500, 0};
constexpr int kRows = 3, kColumns = 2, kPlaces = 3;
constexpr float kPlaceWidth = 1.5f;
// Top row first.
constexpr const char* kGoods[kRows][kColumns][kPlaces] = {
    {{"Cola", "Cola", "Cola"}, {"Cactus", "Duck", "Duck"}},
    {{"Teddy", "IceCream", "Pineapple"}, {"Milk", "Milk", "Donut"}},
    {{"Apple", "Apple", "Rocket"}, {"Cupcake", "Cupcake", "Cupcake"}},
};

engine::SceneObject& AddChildAt(engine::SceneObject& parent, const char* name, glm::vec3 position) {
  engine::SceneObject& child = *parent.AddChild(name);
  child.GetTransform().SetLocalPosition(position);
  return child;
}

void AddCabinet(engine::SceneObject& stage) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Columns 0 and 1 lie at 0.5 and -0.5 pitches, rows 0 to 2 at 0.5, -0.5 and -1.5. The places
      // in a cell likewise run from 1.5 down to -1.5 in x.
      const glm::vec2 at = glm::vec2(0.5f - column, 0.5f - row) * art::kShelfPitch;
      engine::SceneObject& cell = AddChildAt(stage, "Cell", {at, 0});
      art::AddShelfCubby(cell, kPlaces * kPlaceWidth);
      for (int place = 0; place < kPlaces; ++place)
        art::AddGoods(AddChildAt(cell, "Place", {(1 - place) * kPlaceWidth, 0, 0}), kGoods[row][column][place]);
    }
  }
}

}  // namespace

void GoodsShowcase::OnCreated() {
  if (Owner().GetBackend().Headless()) return;  // it is nothing but pixels
  stage_ = Owner().CreateObject("GoodsShowcase");
  stage_->GetTransform().SetLocalPosition(kStagePosition);
  stage_->SetActive(false);
  AddCabinet(*stage_);

  // Twice the size it is shown at, for smooth edges.
  const glm::ivec2 size(Object().Rect()->SizeDelta() * 2.f);
  const engine::TexturePtr picture = engine::Texture::CreateRenderTarget(size.x, size.y);
  engine::SceneObject& eye = AddChildAt(*stage_, "Camera", {0, 5.2f, 30});
  eye.GetTransform().SetLocalEulerAngles({10, 180, 0});
  // The camera stands 30 away from the stage along z, so clip distances of 15 and 45 leave about
  // the same room before and behind the cabinet.
  auto* camera = eye.AddComponent<engine::Camera>(engine::Lens{.fieldOfView = 21, .nearClip = 15, .farClip = 45});
  camera->SetBackgroundColor(engine::Color::Hex(0x8A5A2B).WithAlpha(0));
  camera->SetTargetTexture(picture);
  Object().AddComponent<engine::RawImage>()->SetTexture(picture);
}

void GoodsShowcase::OnActivated() {
  if (stage_) StartRoutine(TakePicture());
}

// Nothing on the stage moves, so its camera need not draw every frame.
engine::Routine GoodsShowcase::TakePicture() {
  stage_->SetActive(true);
  co_await engine::NextFrame{};
  // Switching the stage off before the frame is drawn would leave no cabinet in the texture.
  co_await engine::EndOfFrame{};
  if (stage_) stage_->SetActive(false);
}

void GoodsShowcase::OnDeactivated() {
  if (stage_) stage_->SetActive(false);
}

void GoodsShowcase::OnDestroyed() {
  // The stage is not a child of this node, so it has to be destroyed separately.
  if (stage_) Owner().Destroy(stage_.Get());
}

}  // namespace shell
