/*
 * Turns the wheel node frame by frame through Advance: Rotate fixes the end angle and starts the
 * run, Accelerate adds distance until its time is over, and ReduceSpeed eases the angle to the end
 * and calls back. During Accelerate curAngle_ is the distance covered; from ReduceSpeed on it is
 * the node's signed angle.
 */
#include "activities/turntable/turntable_rotate_control.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/scene_object.h"

namespace activities {

void TurntableRotateControl::Rotate(int areaId) {
  Rotate(areaId, Owner().SharedRandom().Range(-JitterLimit(), JitterLimit()));
}

void TurntableRotateControl::Rotate(int areaId, float jitter) {
  const float sector = 360.f / static_cast<float>(areaNumber);
  // Six centred sectors, area 3, no jitter: 60 * 3 - 60 is 120, and 20 turns less gives -7080.
  const float base = sector * static_cast<float>(areaId) - (isCenter ? sector : sector / 2);
  endAngle_ = jitter + base - static_cast<float>(reduceSpeedTurnsNumber) * 360 - fixAngle;
  areaId_ = areaId;
  duration_ = curAngle_ = 0;
  curAreaId_ = 0;
  curState_ = State::Accelerate;
}

int TurntableRotateControl::AreaAt(float angle) const {
  const float sector = 360.f / static_cast<float>(areaNumber);
  const int whole = static_cast<int>(std::floor((std::abs(angle) + sector / 2) / sector));
  return whole % areaNumber + 1;
}

void TurntableRotateControl::Report(float angle) {
  const int area = AreaAt(angle);
  // Rotate zeroes curAreaId_, so a run's first frame reports its area.
  if (area == curAreaId_) return;
  curAreaId_ = area;
  if (enterAreaCallback_) enterAreaCallback_(area);
}

void TurntableRotateControl::Advance(float deltaTime) {
  if (curState_ == State::Standby) return;
  duration_ += deltaTime;
  engine::SceneObject* node = rotateNode.Get();
  if (curState_ == State::Accelerate) {
    const float step = std::min(duration_ / accelerateTime, 1.f) * maxSpeed * deltaTime;
    curAngle_ += step;
    Report(curAngle_);
    float z = curAngle_;
    if (node) {
      // About the backward axis: the angle shrinks.
      z = glm::degrees(glm::eulerAngles(node->GetTransform().LocalRotation()).z) - step;
      node->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1)));
    }
    if (duration_ > accelerateTime + uniformSpeedTime) {
      // The same direction as a negative angle, 100 becoming -260, so easing down to endAngle_
      // keeps the turning sense.
      curAngle_ = std::fmod(-(360 - z), 360.f);
      curState_ = State::ReduceSpeed;
    }
    return;
  }
  // The clamp keeps a long frame from overshooting the end.
  curAngle_ = curAngle_ + (endAngle_ - curAngle_) * std::clamp(deltaTime * reduceSpeedK, 0.f, 1.f);
  if (node) node->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(curAngle_), glm::vec3(0, 0, 1)));
  Report(curAngle_);
  if (std::abs(curAngle_ - endAngle_) > 1) return;
  // Set before the callback, so that a Rotate started from it is not undone.
  curState_ = State::Standby;
  if (completedCallback_) completedCallback_(isAd_, areaId_);
}

void TurntableRotateControl::OnFrame() { Advance(static_cast<float>(Owner().Time().deltaTime)); }

}  // namespace activities
