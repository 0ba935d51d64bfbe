/*
 * Describes the goods' particle effects in code and registers a builder for each under its
 * resource path. The collect and reveal effects are played through a pool, which gets its template
 * by path the first time and hands out instances by name; the two special block effects are only
 * registered here. The emitters of one effect are children of its root, timed against each other
 * by their start delays.
 */
#include "play/views/product_effects.h"

#include "engine/particles/particles.h"
#include "engine/scene_object.h"
#include "foundation/pool/scene_object_pool.h"
#include "puzzle/special/special_block_create.h"

namespace play {
namespace {

using engine::Color;
using engine::ParticlePicture;
using engine::SceneObject;

constexpr float kPooledSeconds = 1.f;
constexpr char kPooledFolder[] = "Prefabs/Effects/";
constexpr float kGoodsMiddle = 1.f;  // above their foot
constexpr Color kGold = Color::Hex(0xFFD83B);
constexpr Color kPaleGold = Color::Hex(0xFFF3B0);

void AddEmitter(SceneObject& root, const char* name, float height, engine::ParticleSettings settings) {
  SceneObject& node = *root.AddChild(name);
  node.GetTransform().SetLocalPosition({0.f, height, 0.f});
  engine::AddSceneParticles(node, std::move(settings));
}

// One size sets both parts: at 3 the flash has size 3 and the sparkles fly off at speeds from 3 to
// 6, slowed by drag. The flash swells while the sparkles shrink.
void AddPuff(SceneObject& root, float height, float delay, float size) {
  AddEmitter(root, "Flash", height,
             {.burst = 1,
              .startDelay = delay,
              .lifetime = 0.3f,
              .size = size,
              .colors = {kPaleGold},
              .sizeOverLife = {0.6f, 1.f, 1.1f}});
  AddEmitter(root, "Sparkles", height,
             {.burst = 12,
              .startDelay = delay,
              .lifetime = {0.3f, 0.55f},
              .speed = {size, size * 2},
              .drag = 4,
              .picture = ParticlePicture::Sparkle,
              .size = {0.45f, 0.9f},
              .colors = {Color::White(), kPaleGold},
              .sizeOverLife = {1.f, 0.9f, 0.2f}});
}

// It starts with the triple's hop and bursts as the goods meet.
void BuildCollectEffect(SceneObject& root) {
  // Seconds until the goods meet; it delays each emitter here, so the effect can be started
  // together with the hop.
  constexpr float kMeeting = 0.27f;
  AddPuff(root, kGoodsMiddle, kMeeting, 4.6f);
  AddEmitter(root, "Ring", kGoodsMiddle,
             {.burst = 1,
              .startDelay = kMeeting,
              .lifetime = 0.35f,
              .picture = ParticlePicture::Ring,
              .size = 4.4f,
              .sizeOverLife = {0.3f, 0.8f, 1.f}});
  AddEmitter(root, "Stars", kGoodsMiddle,
             {.burst = 10,
              .startDelay = kMeeting,
              .lifetime = {0.45f, 0.68f},
              .speed = {5.f, 9.f},
              .gravity = 9,
              .drag = 3,
              .spin = {-300.f, 300.f},
              .picture = ParticlePicture::Star,
              .size = {0.45f, 0.8f},
              .colors = {kGold, kGold, Color::Hex(0xFF9F2E)}});
}

void BuildSpecialLoopEffect(SceneObject& root) {
  // About 4 twinkles are alive at once: 6 a second, each living 0.7 s on average. Each grows from
  // nothing and shrinks back, so none pops in or out.
  AddEmitter(root, "Twinkle", kGoodsMiddle,
             {.rate = 6,
              .loop = true,
              .lifetime = {0.5f, 0.9f},
              .speed = 0.3f,
              .shapeScale = {1.4f, 1.7f, 0.f},
              .picture = ParticlePicture::Sparkle,
              .size = {0.4f, 0.7f},
              .colors = {Color::White(), kGold},
              .sizeOverLife = {0.f, 1.f, 0.f}});
}

}  // namespace

void ShowPooledEffect(const std::string& name, const glm::vec3& position) {
  auto& pool = foundation::SceneObjectPool::Instance();
  if (!pool.ContainsTemplate(name)) {
    const auto effect = engine::Service<engine::Resources>().Load<engine::Template>(kPooledFolder + name);
    // Nothing goes into the pool in that case, so the next call tries to load again.
    if (!effect) return;
    pool.RegisterTemplate(effect);
  }
  SceneObject* effect = pool.Get(name);
  effect->GetTransform().SetWorldPosition(position);
  pool.RecycleRecycle(kPooledSeconds, name, effect);
}

void RegisterProductEffects() {
  using puzzle::SpecialBlockCreate;
  auto& resources = engine::Service<engine::Resources>();
  const std::string pooled = kPooledFolder;
  // The path must be the one ShowPooledEffect puts together, folder first.
  resources.RegisterTemplate(pooled + kCollectEffect, BuildCollectEffect);
  resources.RegisterTemplate(pooled + kRevealEffect, [](SceneObject& root) { AddPuff(root, 0.f, 0.f, 2.4f); });
  resources.RegisterTemplate(SpecialBlockCreate::kCreateEffect,
                             [](SceneObject& root) { AddPuff(root, kGoodsMiddle, 0.f, 3.f); });
  resources.RegisterTemplate(SpecialBlockCreate::kLoopShowEffect, BuildSpecialLoopEffect);
}

}  // namespace play
