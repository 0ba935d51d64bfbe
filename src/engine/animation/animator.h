#pragma once
// Plays the states of a controller on its node, on scaled frame time.
//
//   auto* animator = node.AddComponent<Animator>();
//   animator->AddState(AnimationClip("Show").Animate(...).Event(0.3f, "OnShown"));
//   animator->AddEventHandler("OnShown", view, [view](const AnimationEvent&) { ... });
//   animator->Play("Show");
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/component.h"

namespace engine {

// Names a parameter; made from its name or from the number that Animator::StringToHash gives.
struct ParameterId {
  ParameterId(int id) : value(id) {}
  ParameterId(const char* name) : ParameterId(std::string(name)) {}
  ParameterId(const std::string& name) : value(static_cast<int>(std::hash<std::string>()(name))) {}

  int value;
};

class Animator : public Component {
 public:
  static int StringToHash(const std::string& name) { return ParameterId(name).value; }

  // Null until one is set or a state is added.
  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);
  // These extend the controller. A state is named after its clip.
  void AddState(const AnimationClip& clip);
  void AddDefaultState(const AnimationClip& clip);
  void AddTransition(AnimatorController::Transition transition);

  // Starts the state anew and shows its pose at once. An unknown state is logged.
  void Play(std::string_view state, float normalizedTime = 0);
  // Empty before any state was entered.
  const std::string& CurrentState() const { return state_; }
  bool IsPlaying() const { return player_.Clip() && !player_.Finished(); }
  // The clip that is playing or has ended, or null.
  const AnimationClip* CurrentClip() const { return player_.Clip().get(); }
  // Looks up the animated nodes again.
  void Rebind() { player_.Rebind(Object()); }

  void SetTrigger(ParameterId id) { parameters_[id.value] = {.value = 1, .trigger = true}; }
  void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
  void SetFloat(ParameterId id, float value) { parameters_[id.value] = {.value = value}; }
  // Moves the parameter one step of `deltaTime` towards the value.
  void SetFloat(ParameterId id, float value, float dampTime, float deltaTime);
  bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
  float GetFloat(ParameterId id) const;

  // Handles the clips' events of that function name for as long as `owner` lives.
  void AddEventHandler(std::string functionName, const Lifetimed* owner, ClipPlayer::EventHandler handler);

  void OnActivated() override;
  void OnDeactivated() override { playedSinceDeactivation_ = false; }
  void OnLateFrame() override;

 private:
  struct Parameter {
    float value = 0;
    bool trigger = false;
  };
  struct Receiver {
    std::string functionName;
    std::shared_ptr<Lifetime> owner;
    ClipPlayer::EventHandler handler;
  };

  AnimatorController& EditController();
  void TakeTransition(bool clipEnded);
  void Deliver(const AnimationEvent& event);

  std::shared_ptr<AnimatorController> controller_;
  ClipPlayer player_;
  std::string state_;
  bool playedSinceDeactivation_ = false;
  std::map<int, Parameter> parameters_;
  std::vector<Receiver> receivers_;
};

}  // namespace engine
