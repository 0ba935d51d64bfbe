#pragma once
// A clip: curves that drive properties of a node and its descendants, and events at moments of its time line.
//
//   AnimationClip("Show")
//       .Animate("Icon", Animated::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}})
//       .Animate("", Animated::Alpha, {{0, 0}, {0.2f, 1}})
//       .Event(0.3f, "OnShown");
#include <any>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

enum class Animated {
  // The local position; and the same as a distance from where the node stood before it was animated.
  PositionX,
  PositionY,
  PositionZ,
  OffsetX,
  OffsetY,
  OffsetZ,
  // Local Euler angles in degrees.
  RotationX,
  RotationY,
  RotationZ,
  Scale,
  ScaleX,
  ScaleY,
  Alpha,       // of the node's canvas group, else its graphic, else its sprite renderer
  FillAmount,  // of the node's image
  Active,      // 0 or 1; steps from key to key
};

struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::InOutSine;  // on the way to this key
};

struct AnimationCurve {
  // Holds its first value before the first key and its last after the last.
  float Evaluate(float time) const;

  std::string path;  // below the animated node; empty for that node
  Animated property;
  std::vector<Keyframe> keys;  // in order of time
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  bool requireReceiver = true;  // an event that nothing handles is logged
  std::string stringParameter = {};
  int intParameter = 0;
  float floatParameter = 0;
  std::any objectParameter = {};
};

class AnimationClip {
 public:
  // The clip lasts until its last key or event, and at least `length` seconds.
  explicit AnimationClip(std::string name, float length = 0, float frameRate = 60);

  AnimationClip& Animate(std::string path, Animated property, std::vector<Keyframe> keys);
  AnimationClip& Event(float time, std::string functionName);
  AnimationClip& Loop();

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  float FrameRate() const { return frameRate_; }
  bool Loops() const { return loops_; }
  const std::vector<AnimationCurve>& Curves() const { return curves_; }

  // In order of time.
  const std::vector<AnimationEvent>& Events() const { return events_; }
  void AddEvent(AnimationEvent event);
  void ClearEvents() { events_.clear(); }

 private:
  std::string name_;
  float length_;
  float frameRate_;
  bool loops_ = false;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
