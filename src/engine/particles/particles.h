#pragma once
// Adds an emitter, and what draws it, to a node: one per node.
//
//   AddUiParticles(*node, {.burst = 14, .lifetime = {0.4f, 0.7f}, .speed = {150, 320}, .drag = 3,
//                          .picture = ParticlePicture::Sparkle, .size = {20, 40}});
#include "engine/particles/particle_system.h"

namespace engine {

// Drawn by the canvas, in the node's place in the tree; it takes no touches.
ParticleSystem* AddUiParticles(SceneObject& node, ParticleSettings settings);
// Drawn in the 3D scene, over what stands there.
ParticleSystem* AddSceneParticles(SceneObject& node, ParticleSettings settings);

}  // namespace engine
