/*
 * Overwrites the node's world rotation with identity, which cancels its parents' turn.
 */
#include "activities/turntable/upright.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene_object.h"

namespace activities {

void Upright::Straighten() { Object().GetTransform().SetWorldRotation(glm::quat(1, 0, 0, 0)); }

}  // namespace activities
