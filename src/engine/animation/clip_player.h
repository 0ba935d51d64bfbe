#pragma once
// Plays one clip at a time on a node tree. Starting a clip first puts back what the one before it changed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animated_property.h"

namespace engine {

class ClipPlayer {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  // Shows the clip's pose at `time` at once; its events come with the following steps.
  void Start(SceneObject& root, std::shared_ptr<const AnimationClip> clip, bool loop, float time = 0);
  // Puts every animated property back and forgets the clip.
  void Stop();
  // Looks the clip's nodes up again.
  void Rebind(SceneObject& root);
  // Moves on, poses the nodes and reports the events passed. True when the clip reached its end in this step, unless
  // a handler started or stopped a clip.
  bool Step(float deltaTime, const EventHandler& onEvent);

  const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
  float Time() const { return time_; }
  // A clip that does not loop has ended; it keeps its last pose.
  bool Finished() const { return finished_; }

 private:
  void Pose() const;
  void Release();

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<AnimatedProperty> properties_;  // one per curve
  float time_ = 0;
  bool loop_ = false;
  bool finished_ = false;
  unsigned plays_ = 0;  // tells a step that a handler replaced its clip
};

}  // namespace engine
