#pragma once
// The particle effects of goods.
#include <string>

#include <glm/vec3.hpp>

namespace play {

inline constexpr char kCollectEffect[] = "CollectEffect";
inline constexpr char kRevealEffect[] = "FromQuestionMarkBlockToNoneEffect";

// Plays a pooled effect at a world position and gives it back a second later.
void ShowPooledEffect(const std::string& name, const glm::vec3& position);
// Those two, and the special reward block's.
void RegisterProductEffects();

}  // namespace play
