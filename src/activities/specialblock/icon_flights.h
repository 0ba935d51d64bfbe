#pragma once
// Reward icons flying one after another along swerving curves to a target, each gone as it lands.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/sprite.h"

namespace engine {
class SceneObject;
class Random;
}  // namespace engine

namespace activities {

class IconFlights {
 public:
  static constexpr int kMostIcons = 50;

  // At most kMostIcons icons under `space`, in its local space; the i-th leaves after i × 0.01 s.
  void Launch(engine::SceneObject& space, const engine::SpritePtr& sprite, glm::vec2 from, glm::vec2 to, int count,
              engine::Random& random);
  // True on the frame the last icon lands.
  bool Update(float deltaTime);
  bool Empty() const { return flights_.empty(); }
  std::size_t Count() const { return flights_.size(); }

  // Where a reward of that prop lands: the gold counter, the hint, or the node of the rest.
  static const engine::SceneObject* TargetFor(int propId, const engine::SceneObject* money,
                                              const engine::SceneObject* hint, const engine::SceneObject* other);
  // `node`'s position in `space`'s local space.
  static glm::vec2 PositionIn(const engine::SceneObject& space, const engine::SceneObject* node);

 private:
  struct Flight {
    engine::Handle<engine::SceneObject> icon;
    glm::vec2 from{0.f}, control{0.f}, to{0.f};
    float delay = 0, duration = 1, timer = 0;
  };
  std::vector<Flight> flights_;
};

}  // namespace activities
