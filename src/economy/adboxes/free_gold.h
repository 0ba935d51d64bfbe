#pragma once
// The failure dialog's free gold: a fixed amount for a rewarded video, a few times a day.
#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace economy {

class FreeGold final : public engine::UiComponent {
 public:
  struct Nodes {
    engine::Text* numTex;
    engine::Text* rewardTex;
    engine::CanvasGroup* group;
    shell::MButton* button;
  };

  explicit FreeGold(const Nodes& nodes) : nodes_(nodes) {}

  std::function<void()> cback;
  std::function<void(bool)> lockCloseBtn;

  void Init();
  void ClickAd(shell::MButton*);
  void Hide(bool isHide);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnVideo(const std::string& result);

  Nodes nodes_;
  engine::Tween tw_;
  bool waiting_ = false;
};

// Fills the failure dialog's slot and starts it.
void ShowFreeGold(engine::SceneObject& slot, std::function<void(bool)> lockClose);

}  // namespace economy
