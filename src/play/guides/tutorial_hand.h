#pragma once
// The tutorial's hand; its fingertip is the root's origin.
#include "engine/scene_object.h"

namespace play {

void BuildTutorialHand(engine::SceneObject& root);

}  // namespace play
