/*
 * Makes the gold material, masks and particle effects in code and serves them to the product
 * views. RegisterBundle puts them into the resources under kBundle; RegisterEffects and the
 * getters load them back by the same names, so it has to run first. The material and masks are
 * then kept in the shared GoldAssets service, while effects are borrowed from the scene pool with
 * the Pop methods and returned with the Back methods.
 */
#include "activities/goldblock/gold_look.h"

#include <map>

#include "activities/goldblock/gold_product_manager.h"
#include "engine/art/goods_art.h"
#include "engine/particles/particles.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "foundation/pool/scene_object_pool.h"
#include "shell/assets/asset_ref.h"

namespace activities {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr Color kGold = Color::Hex(0xFFD83B);
constexpr Color kPaleGold = Color::Hex(0xFFF3B0);
constexpr int kMaskSize = 32;

// Filled on first use by the getters; masks are keyed by hit point.
struct GoldAssets {
  engine::MaterialPtr material;
  std::map<int, engine::TexturePtr> masks;
};

std::string PathOf(const std::string& name) { return std::string(GoldLook::kBundle) + "/" + name; }

// Works on a copy of the goods material, so the gold colour and blending set here stay off the
// goods that keep the ordinary one.
engine::MaterialPtr MakeMaterial() {
  engine::MaterialPtr material = engine::art::GoodsMaterial()->Instantiate();
  material->name = "GoldMaterial";
  material->instance = false;
  material->shading = engine::Shading::Unlit;
  material->blend = engine::Blend::Alpha;
  material->vertexColors = false;
  material->color = kGold;
  material->sortingOrder = 1;
  return material;
}

// A gold sheen, more cracked with every hit point lost.
engine::TexturePtr MakeMask(int hitPoint) {
  // Four bytes a pixel, row by row: three of colour, then alpha.
  std::vector<uint8_t> rgba(kMaskSize * kMaskSize * 4);
  // Full hit points mean no cracks: 3 gives 0, 2 gives 1 and 1 gives 2.
  const int cracks = GoldLook::kMaskCount - hitPoint;
  for (int y = 0; y < kMaskSize; ++y)
    for (int x = 0; x < kMaskSize; ++x) {
      // The test for cracks above 0 must come first, as it guards the division. One crack step
      // repeats the slanted line every 32 pixels, two every 16, so the lines get denser. The
      // second pattern is the same for both.
      const bool crack = cracks > 0 && ((x + y * 2) % (kMaskSize / cracks) == 0 || (x * 3 - y) % 29 == 0);
      // Alpha rises along the diagonal from 150 in one corner to 246 in the opposite one (62 * 100
      // / 64 is 96), so it fits a byte.
      const uint8_t shine = static_cast<uint8_t>(150 + (x + y) * 100 / (2 * kMaskSize));
      uint8_t* pixel = &rgba[(y * kMaskSize + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = crack ? 60 : 255;
      pixel[3] = crack ? 90 : shine;
    }
  return std::make_shared<engine::Texture>(kMaskSize, kMaskSize, std::move(rgba));
}

void BuildLight(SceneObject& root) {
  // Five sparkles a second, each living 0.5 to 0.9 seconds, keep about 2.5 to 4.5 of them alive.
  // Each grows from nothing and shrinks back, so none pops in or out.
  engine::AddSceneParticles(*root.AddChild("Glitter"), {.rate = 5,
                                                         .loop = true,
                                                         .lifetime = {0.5f, 0.9f},
                                                         .speed = 0.2f,
                                                         .shapeScale = {1.f, 1.f, 0.f},
                                                         .picture = engine::ParticlePicture::Sparkle,
                                                         .size = {0.3f, 0.6f},
                                                         .colors = {Color::White(), kPaleGold},
                                                         .sizeOverLife = {0.f, 1.f, 0.f}});
}

void BuildBreak(SceneObject& root) {
  // A single burst of ten shards, with no loop asked for; gravity pulls them down while drag slows
  // them.
  engine::AddSceneParticles(*root.AddChild("Shards"), {.burst = 10,
                                                        .lifetime = {0.3f, 0.6f},
                                                        .speed = {3.f, 6.f},
                                                        .gravity = 9,
                                                        .drag = 2,
                                                        .picture = engine::ParticlePicture::Star,
                                                        .size = {0.3f, 0.6f},
                                                        .colors = {kGold, kPaleGold}});
}

template <class T>
std::shared_ptr<T> LoadFromBundle(const std::string& name) {
  return shell::AssetRef(GoldLook::kBundle, name).Load<T>();
}

}  // namespace

void GoldLook::RegisterBundle() {
  auto& resources = engine::Service<engine::Resources>();
  resources.Register(PathOf("GoldMaterial"), MakeMaterial());
  // Masks exist for hit points 1 to kMaskCount. The names must match those GetGoldMaterialTexture
  // puts together.
  for (int hitPoint = 1; hitPoint <= kMaskCount; ++hitPoint)
    resources.Register(PathOf("GoldMask" + std::to_string(hitPoint)), MakeMask(hitPoint));
  resources.RegisterTemplate(PathOf(GoldLightEffectName), BuildLight);
  resources.RegisterTemplate(PathOf(GoldBreakEffectName), BuildBreak);
}

// Can be called again: a name the pool already knows is skipped, and so is an effect that fails to
// load.
void GoldLook::RegisterEffects() {
  auto& pool = foundation::SceneObjectPool::Instance();
  for (const char* name : {GoldBreakEffectName, GoldLightEffectName})
    if (!pool.ContainsTemplate(name))
      if (const auto effect = LoadFromBundle<engine::Template>(name)) pool.RegisterTemplate(effect);
}

int GoldLook::GoldProductHitPoint() { return GoldProductManager::Instance().GoldProductHitPoint(); }

engine::MaterialPtr GoldLook::GetGoldMaterial() {
  GoldAssets& assets = engine::Service<GoldAssets>();
  // A failed load leaves the slot empty, so the next call tries again. Callers share one material,
  // and a change made to it shows on every gold product using it.
  if (!assets.material) assets.material = LoadFromBundle<engine::Material>("GoldMaterial");
  return assets.material;
}

engine::TexturePtr GoldLook::GetGoldMaterialTexture(int hitPoint) {
  GoldAssets& assets = engine::Service<GoldAssets>();
  if (const auto found = assets.masks.find(hitPoint); found != assets.masks.end()) return found->second;
  engine::TexturePtr mask = LoadFromBundle<engine::Texture>("GoldMask" + std::to_string(hitPoint));
  // Only a mask that loaded is kept; storing a null would make the miss permanent.
  if (mask) assets.masks.emplace(hitPoint, mask);
  return mask;
}

SceneObject* GoldLook::PopGoldLightEffect(SceneObject* parent) {
  SceneObject* effect = foundation::SceneObjectPool::Instance().Get(GoldLightEffectName);
  if (!effect) return nullptr;
  // A pooled effect may still carry the placement of its last use, so it is reset to sit exactly
  // on the new parent before it is shown.
  effect->SetParent(parent, false);
  engine::Transform& transform = effect->GetTransform();
  transform.SetLocalPosition(glm::vec3(0.f));
  transform.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  transform.SetLocalScale(glm::vec3(1.f));
  effect->SetActive(true);
  return effect;
}

void GoldLook::BackGoldLightEffect(SceneObject* effect) {
  if (effect) foundation::SceneObjectPool::Instance().Recycle(GoldLightEffectName, effect);
}

SceneObject* GoldLook::PopGoldBreakEff(const glm::vec3& position) {
  SceneObject* effect = foundation::SceneObjectPool::Instance().Get(GoldBreakEffectName);
  if (!effect) return nullptr;
  // Handed out switched off, unlike the light effect: the caller has to activate it to start the
  // burst. It stands one unit up and one along z from the given position.
  effect->SetActive(false);
  effect->GetTransform().SetWorldPosition(position + glm::vec3(0.f, 1.f, 1.f));
  return effect;
}

void GoldLook::BackGoldBreakEff(SceneObject* effect) {
  if (effect) foundation::SceneObjectPool::Instance().Recycle(GoldBreakEffectName, effect);
}

}  // namespace activities
