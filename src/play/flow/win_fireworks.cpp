/*
 * Fills the given root with five staggered star bursts and one confetti emitter, all with
 * automatic start switched off, and adds a ParticleSystemControl to the root.
 */
#include "play/flow/win_fireworks.h"

#include "engine/particles/particles.h"
#include "engine/scene_object.h"
#include "foundation/scene/particle_system_control.h"

namespace play {

using engine::Color;
using engine::ParticlePicture;

void BuildWinFireworkEffect(engine::SceneObject& root) {
  const std::vector<Color> colors{Color::Hex(0xFFD23F), Color::Hex(0xFF5D8F), Color::Hex(0x3FC1FF),
                                  Color::Hex(0x6BE36B), Color::Hex(0xB57BFF)};
  // Takes the settings by value, so it can switch off playOnAwake and move them on without
  // touching the caller's. Each emitter sits at depth 3 in the root's space.
  const auto emitter = [&](const char* name, glm::vec2 at, engine::ParticleSettings settings) {
    engine::SceneObject* node = root.AddChild(name);
    node->GetTransform().SetLocalPosition({at, 3});
    settings.playOnAwake = false;
    engine::AddSceneParticles(*node, std::move(settings));
  };

  const glm::vec2 bursts[] = {{3.5f, 5}, {-3.5f, 2}, {1, -3}, {-2.5f, 7}, {3, 0}};
  // Bursts and colors are paired by index, so a sixth burst needs a sixth color. The delays come
  // out as 0, 0.3, 0.6, 0.9 and 1.2.
  for (std::size_t i = 0; i < std::size(bursts); ++i)
    emitter("Burst", bursts[i],
            {.burst = 44,
             .startDelay = 0.3f * static_cast<float>(i),
             .lifetime = {0.8f, 1.2f},
             .speed = {6, 13},
             .gravity = 4,
             .drag = 2.6f,
             .spin = {-180, 180},
             .picture = ParticlePicture::Star,
             .size = {0.4f, 0.8f},
             .colors = {colors[i], Color::White(), colors[i]},
             .sizeOverLife = {0.6f, 1, 0.5f}});
  // Placed far below the bursts, whose heights run from -3 to 7, and given much higher speeds than
  // their 6 to 13. It draws on the whole palette, while a burst mixes one color with white.
  emitter("Confetti", {0, -14},
          {.burst = 130,
           .lifetime = {1.8f, 2.6f},
           .speed = {20, 46},
           .spread = 40,
           .shapeScale = {10, 0, 0},
           .gravity = 11,
           .drag = 1.4f,
           .spin = {-400, 400},
           .picture = ParticlePicture::Confetti,
           .size = {0.35f, 0.6f},
           .colors = colors});
  root.AddComponent<foundation::ParticleSystemControl>();
}

}  // namespace play
