/*
 * Launch creates hidden icons with staggered delays, and Update, called once per frame, moves each
 * along a quadratic Bezier curve and destroys it at the end. TargetFor and PositionIn give callers
 * the end points in the local space that Launch expects.
 */
#include "activities/specialblock/icon_flights.h"

#include <algorithm>

#include "data/prop_id.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "shell/kit/kit.h"

namespace activities {

glm::vec2 IconFlights::PositionIn(const engine::SceneObject& space, const engine::SceneObject* node) {
  // TargetFor may hand on a null node; the flight then ends at the space's origin.
  if (!node) return {0.f, 0.f};
  const glm::vec3 local = space.GetTransform().InverseTransformPoint(node->GetTransform().WorldPosition());
  return {local.x, local.y};
}

const engine::SceneObject* IconFlights::TargetFor(int propId, const engine::SceneObject* money,
                                                  const engine::SceneObject* hint, const engine::SceneObject* other) {
  if (propId == static_cast<int>(data::PropID::Money)) return money;
  return propId == static_cast<int>(data::PropID::Hint) ? hint : other;
}

void IconFlights::Launch(engine::SceneObject& space, const engine::SpritePtr& sprite, glm::vec2 from, glm::vec2 to,
                         int count, engine::Random& random) {
  const int icons = std::min(count, kMostIcons);
  for (int i = 0; i < icons; ++i) {
    engine::SceneObject* icon = &shell::kit::Picture(space, "FlyIcon", sprite, {from.x, from.y, 64, 64})->Object();
    icon->SetActive(false);
    // The control point shares the target's height, so icons arrive moving sideways. From (0, 0)
    // to (200, 400) it lies at height 400 with x between 0 and 200.
    const glm::vec2 control{(from.x + to.x) / 2 + random.Range(-100.f, 100.f), to.y};
    flights_.push_back({icon, from, control, to, i * 0.01f, random.Range(0.5f, 1.2f)});
  }
}

bool IconFlights::Update(float deltaTime) {
  // An empty set answers false, so the landing is reported once and a Launch with no icons is
  // never reported.
  if (flights_.empty()) return false;
  for (auto flight = flights_.begin(); flight != flights_.end();) {
    flight->timer += deltaTime;
    engine::SceneObject* icon = flight->icon.Get();
    // With delay 0.1, duration 1 and timer 0.6, t is 0.5 and e is 0.25, a quarter of the curve
    // parameter at half the time.
    const float t = std::clamp((flight->timer - flight->delay) / flight->duration, 0.f, 1.f);
    if (icon && flight->timer >= flight->delay) {
      icon->SetActive(true);
      const float e = t * t;  // quadratic ease-in
      icon->MakeRect().SetAnchoredPosition((1 - e) * (1 - e) * flight->from + 2 * (1 - e) * e * flight->control +
                                           e * e * flight->to);
    }
    if (t < 1) {
      ++flight;
      continue;
    }
    // The handle is empty if the icon was destroyed elsewhere; the flight still runs out and is
    // erased, so the set can become empty.
    if (icon) icon->Owner().Destroy(icon);
    flight = flights_.erase(flight);
  }
  return flights_.empty();
}

}  // namespace activities
