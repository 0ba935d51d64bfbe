#pragma once
// The named states of an animator, each playing a clip, and the transitions between them.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

struct AnimatorController {
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
  };

  struct Transition {
    std::string from;  // empty: any state
    std::string to;
    std::string parameter = {};  // taken once this trigger or flag is set; empty: when the clip ends
    bool whenSet = true;         // false: taken while the flag is clear
  };

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string defaultState;  // entered on each activation; empty: the animator waits for Play
};

}  // namespace engine
