/*
 * Builds the HUD's side of the effects: hidden pictures, and the components that show them.
 * FreezeRoot switches the frost, while each flight component gets a picture to move and a burst to
 * play on arrival. The components sit on full-size root nodes that stay active, not on the nodes
 * they hide.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "play/effects/effect_templates.h"
#include "play/effects/freeze_root.h"
#include "play/effects/hud_boosters.h"
#include "shell/kit/kit.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Color;
using engine::ParticlePicture;
using engine::SceneObject;

void AddFrost(SceneObject& hud) {
  SceneObject* root = kit::Cover(hud, "FreezeRoot");
  root->SetAsFirstSibling();
  SceneObject* freeze = kit::Cover(root, "Freeze");
  freeze->SetActive(false);
  // The overlay covers the whole HUD, so as a raycast target it could catch touches meant for what
  // lies below.
  freeze->AddComponent<engine::Image>(kit::SpriteOf(kit::Skin::Frost))->SetRaycastTarget(false);
  freeze->AddComponent<engine::Animator>()->AddDefaultState(
      engine::AnimationClip("Show").Animate("", engine::Animated::Alpha, {{0, 0}, {0.3f, 1}}));
  // At 9 flakes a second living about 2 seconds, some 18 are in the air at once; the burst of 4
  // avoids an empty start.
  engine::AddUiParticles(*kit::Node(freeze, "Snow"), {.burst = 4,
                                                      .rate = 9,
                                                      .loop = true,
                                                      .lifetime = {1.5f, 2.5f},
                                                      .speed = {30, 70},
                                                      .direction = -90,
                                                      .spread = 50,
                                                      .shapeScale = {720, 1280, 0},
                                                      .spin = {-60, 60},
                                                      .picture = ParticlePicture::Sparkle,
                                                      .size = {20, 44},
                                                      .colors = {Color::White(), Color::Hex(0xCDF0FF)},
                                                      .sizeOverLife = {0, 1, 1, 0}});
  root->AddComponent<FreezeRoot>(freeze);
}

// `more` holds what the flight's constructor takes after the picture and the burst: nothing for
// GameAddTime, the star icon for StarDoubleInGameScene.
template <class Flight, class... More>
void AddFlight(SceneObject& hud, const char* name, kit::Icon icon, SceneObject& target, More... more) {
  SceneObject* root = kit::Cover(hud, name);
  SceneObject* picture = &kit::Picture(root, "Picture", icon, {0, 0, 112, 112})->Object();
  // Stays hidden through the handover delay; BoosterFlight::Fly shows it.
  picture->SetActive(false);
  // The burst hangs on the target rather than on the flight's root, because Fly also uses its
  // node's world position as the destination. It must not play on awake: Fly starts it when the
  // picture lands.
  auto* burst = engine::AddUiParticles(*kit::Node(target, "Arrival"), {.burst = 16,
                                                                       .playOnAwake = false,
                                                                       .lifetime = {0.35f, 0.6f},
                                                                       .speed = {180, 380},
                                                                       .drag = 4,
                                                                       .picture = ParticlePicture::Sparkle,
                                                                       .size = {22, 46},
                                                                       .colors = {Color::White(), kit::kGold},
                                                                       .sizeOverLife = {1, 0.4f}});
  root->AddComponent<Flight>(picture, burst, more...);
}

}  // namespace

// Each target is given as the parent of its burst; the star icon is passed a second time because
// its flight also changes the sprite.
void AddHudEffects(SceneObject& hud, SceneObject& clock, engine::Image& starIcon) {
  AddFrost(hud);
  AddFlight<GameAddTime>(hud, "AddTime", kit::Icon::ExtraTime, clock);
  AddFlight<StarDoubleInGameScene>(hud, "StarDouble", kit::Icon::StarDouble, starIcon.Object(), &starIcon);
}

}  // namespace play
