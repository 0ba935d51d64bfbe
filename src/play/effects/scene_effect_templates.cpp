/*
 * Builds the three booster models with their clips and adds the components that run them. Every
 * model is a "Model" child under an animator's node: the clips shape the child, while code places
 * the node, so the two do not overwrite each other. The components go on the common
 * "BoosterEffects" root, which stays active while the clock and the star are hidden.
 */
#include "engine/art/flat_art.h"
#include "engine/art/goods_art.h"
#include "engine/particles/particles.h"
#include "engine/scene3d/mesh_renderer.h"
#include "play/effects/booster_shapes.h"
#include "play/effects/effect_templates.h"
#include "play/effects/hud_boosters.h"
#include "play/effects/scene_boosters.h"
#include "play/effects/shoppin_car_animation.h"

namespace play {
namespace {

using engine::Animated;
using engine::AnimationClip;
using engine::Animator;
using engine::Color;
using engine::Ease;
using engine::SceneObject;

// In front of the shelves and of goods being carried.
constexpr float kDepth = 6;
// The scene's units per canvas unit at that depth.
constexpr float kUnitsPerCanvasUnit = 0.0204f;

// A node with an animator and the child "Model".
Animator* AddModel(SceneObject& parent, const char* name, glm::vec2 at, const engine::Shape& shape,
                   engine::MaterialPtr material = engine::art::GoodsMaterial()) {
  SceneObject* node = parent.AddChild(name);
  node->GetTransform().SetLocalPosition({at, kDepth});
  node->AddChild("Model")->AddComponent<engine::MeshRenderer>(shape.ToMesh(), std::move(material));
  return node->AddComponent<Animator>();
}

// Pops up, shows itself, then rises to where the HUD's picture appears and hides at that moment.
AnimationClip Appearance(const char* state, Handover handover) {
  // The last 0.3 seconds are the rise. For the clock, with a delay of 1 and a rise of 300, it runs
  // from 0.7 to 1 and covers 300 * 0.0204 = 6.12 scene units. The pop-up ends at 0.3, so a delay
  // under 0.6 would put the keys out of order.
  const float end = handover.delay, liftOff = end - 0.3f;
  return AnimationClip(state)
      .Animate("Model", Animated::Scale, {{0, 0}, {0.3f, 1.4f, Ease::OutBack}, {liftOff, 1.4f}, {end, 0.65f}})
      .Animate("Model", Animated::OffsetY, {{liftOff, 0}, {end, handover.rise * kUnitsPerCanvasUnit}})
      .Animate("", Animated::Active, {{0, 1}, {end, 0}});
}

void AddSparkles(Animator& booster) {
  // Hidden until the booster's event activates the node, sparkles included.
  booster.Object().SetActive(false);
  engine::AddSceneParticles(*booster.Object().AddChild("Sparkles"), {.burst = 22,
                                                                     .lifetime = {0.5f, 0.85f},
                                                                     .speed = {9, 17},
                                                                     .drag = 3.5f,
                                                                     .picture = engine::ParticlePicture::Sparkle,
                                                                     .size = {0.7f, 1.5f},
                                                                     .colors = {Color::White(), Color::Hex(0xFFE45C)},
                                                                     .sizeOverLife = {0.4f, 1, 0.3f}});
}

void AddClock(SceneObject& root) {
  Animator* clock = AddModel(root, "Clock", {0, 0}, AlarmClockShape());
  // Taking the delay and rise from the flight's own constant keeps the model's exit and the
  // picture's entry in step. The ringing fades out at 0.72, just after lift-off.
  clock->AddState(
      Appearance(AddTimeInScene::kState, GameAddTime::kHandover)
          .Animate("Model", Animated::RotationZ,
                   {{0.25f, 0}, {0.32f, 14}, {0.4f, -14}, {0.48f, 14}, {0.56f, -14}, {0.64f, 10}, {0.72f, 0}}));
  AddSparkles(*clock);
  root.AddComponent<AddTimeInScene>(&clock->Object(), clock);
}

void AddStar(SceneObject& root) {
  // Clear of the clock, which may show at the same time.
  Animator* star = AddModel(root, "Star", {4.4f, -2.5f}, StarShape(), engine::art::PaintedMaterial());
  // Two full turns that end at 0.9, which is the star's lift-off: 1.2 - 0.3.
  star->AddState(Appearance(StarDoubleRoot::kState, StarDoubleInGameScene::kHandover)
                     .Animate("Model", Animated::RotationY, {{0.1f, 0}, {0.9f, 720, Ease::OutCubic}}));
  AddSparkles(*star);
  root.AddComponent<StarDoubleRoot>(star);
}

// The car is never deactivated; it waits off to the side instead.
void AddCar(SceneObject& root) {
  Animator* car = AddModel(root, "ShoppingCar", {0, -6}, ShoppingCarShape());
  // A short squash and wobble that is back at rest after 0.2 seconds, played for a collected
  // commodity.
  car->AddState(AnimationClip(ShoppinCarAnimation::kState)
                    .Animate("Model", Animated::ScaleY, {{0, 1}, {0.07f, 0.86f}, {0.2f, 1, Ease::OutBack}})
                    .Animate("Model", Animated::RotationZ, {{0, 0}, {0.07f, 3}, {0.14f, -2}, {0.2f, 0}}));
  const auto* animation = root.AddComponent<ShoppinCarAnimation>(&car->Object(), car);
  engine::Transform& parked = car->Object().GetTransform();
  // The offset comes from the component, so it has to be added first. The car goes from x 0 to x
  // 40 and keeps its height and depth.
  parked.SetLocalPosition(parked.LocalPosition() + glm::vec3(animation->startValue, 0, 0));
}

}  // namespace

void AddSceneEffects(SceneObject& parent) {
  SceneObject& root = *parent.AddChild("BoosterEffects");
  AddClock(root);
  AddStar(root);
  AddCar(root);
}

}  // namespace play
