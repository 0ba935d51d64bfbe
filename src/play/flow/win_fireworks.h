#pragma once
// The template of the fireworks over a won level.

namespace engine {
class SceneObject;
}

namespace play {

inline constexpr const char* kWinFireworkEffectPath = "res/prefabs/winfireworkeffect/WinFireworkEffect";

void BuildWinFireworkEffect(engine::SceneObject& root);

}  // namespace play
