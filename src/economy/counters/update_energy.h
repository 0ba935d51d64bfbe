#pragma once
// The energy counter of the top bar: the count and the time to the next point, or ∞ and the time of unlimited
// energy left; "+" opens the get-energy dialog.
#include "engine/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"

namespace economy {

class UpdateEnergy final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<engine::Text> ttNum, ttTime;
    engine::Handle<engine::SceneObject> infiniteIconObj;
    engine::Handle<shell::MButton> mButton;
  };

  explicit UpdateEnergy(Parts parts) : parts_(std::move(parts)) {}

  void Refresh();
  void ShowNormalTime(int value);
  void ShowUnlimitedTime(int time);
  void UpdateText(int last, int end);
  void SetBuyBtn(bool b_active);
  void ClickBtn(shell::MButton* = nullptr);

  void OnCreated() override;
  void OnStarted() override { ForceRefresh(); }
  void OnDestroyed() override;
  void OnAppFocus(bool focused) override {
    if (focused) ForceRefresh();
  }

 private:
  void ForceRefresh();
  void KillTweens();
  void ShowInfinite(bool shown);
  void ShowLabel(const char* key);
  // ∞ applies: free replays, a free-play level or an unlimited window.
  static bool CountIsHidden();

  Parts parts_;
  // Where the time stands beside the plus; without the plus it takes the plus's room too.
  glm::vec2 timePosition_{0.f}, timeSize_{0.f};
  engine::Tween unlimitedTw_, normalTw_;
};

}  // namespace economy
