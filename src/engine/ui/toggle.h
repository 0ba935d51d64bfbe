#pragma once
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; a click cannot switch that one off.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;
  std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // The node that is shown while the toggle is on.
  void SetCheckmark(SceneObject* node);
  void JoinGroup(ToggleGroup& group);

  void OnPointerClick(const PointerEventData&) override;

 private:
  void Set(bool on, bool notify);

  bool on_ = false;
  Handle<SceneObject> checkmark_;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
