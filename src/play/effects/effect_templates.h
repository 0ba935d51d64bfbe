#pragma once
// Builds the booster and prop effects of the play scene and of its HUD.
#include "engine/scene_object.h"

namespace engine {
class Image;
}

namespace play {

// Adds "BoosterEffects", with the "Clock", the "Star" and the "ShoppingCar", to the 3D scene.
void AddSceneEffects(engine::SceneObject& parent);
// Adds the frost overlay, behind the rest of the HUD, and the boosters' flights to its clock and its star icon.
void AddHudEffects(engine::SceneObject& hud, engine::SceneObject& clock, engine::Image& starIcon);

}  // namespace play
