#pragma once
// Spins the wheel: speeds up, runs at full speed, then eases onto the chosen sector, telling each sector that passes
// under the pointer and the stop.
#include <functional>

#include "engine/component.h"
#include "engine/handle.h"

namespace activities {

class TurntableRotateControl final : public engine::Component {
 public:
  enum class State { Standby = 0, Accelerate = 1, ReduceSpeed = 2 };

  int areaNumber = 6;
  bool isCenter = true;
  engine::Handle<engine::SceneObject> rotateNode;
  float accelerateTime = 1;
  float maxSpeed = 3000;  // degrees per second
  float uniformSpeedTime = 1;
  int reduceSpeedTurnsNumber = 20;
  float reduceSpeedK = 3;
  float fixAngle = 0;

  // The jitter is drawn within the sector, 4 degrees clear of its edges.
  void Rotate(int areaId);
  void Rotate(int areaId, float jitter);
  void AddEnterAreaCallback(std::function<void(int)> callback) { enterAreaCallback_ = std::move(callback); }
  void AddCompletedCallback(bool isAd, std::function<void(bool, int)> callback) {
    isAd_ = isAd;
    completedCallback_ = std::move(callback);
  }

  // 1-based, of the pointer at that angle.
  int AreaAt(float angle) const;
  // Half a sector less 4 degrees.
  float JitterLimit() const { return 360.f / static_cast<float>(areaNumber) / 2 - 4; }
  State CurrentState() const { return curState_; }
  float EndAngle() const { return endAngle_; }
  float CurrentAngle() const { return curAngle_; }

  void Advance(float deltaTime);
  void OnFrame() override;

 private:
  void Report(float angle);

  std::function<void(int)> enterAreaCallback_;
  std::function<void(bool, int)> completedCallback_;
  State curState_ = State::Standby;
  float curAngle_ = 0, endAngle_ = 0, duration_ = 0;
  int areaId_ = 0, curAreaId_ = 0;
  bool isAd_ = false;
};

}  // namespace activities
