#pragma once
// The pictures of the logo, the loading screen and the home screen.
#include "engine/graphics/texture.h"
#include "engine/scene_object.h"

namespace shell {

engine::TexturePtr PaintLogo();

// Fills a screen with the sky, the game's name and a cabinet of goods. It stops every touch; the top 130 and the
// bottom 330 units stay clear for the screen's own controls.
void AddTitleArt(engine::SceneObject& screen);

}  // namespace shell
