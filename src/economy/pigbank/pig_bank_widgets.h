#pragma once
// The pig bank's button on the home screen and its widget on the victory dialog. Both open the bank's dialog and
// redraw after each purchase.
#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace economy {

struct PigWidgetNodes {
  engine::Image* progress;
  engine::Image* progressBack;  // its look: filling or full
  engine::SceneObject* fullButton;  // the badge once the bank can be bought
  engine::Text* text;
  engine::Animator* pigSpine;  // "idle", "get", "into", "out"
  shell::MButton* button;
};

class PigBankItem final : public engine::UiComponent {
 public:
  explicit PigBankItem(const PigWidgetNodes& nodes) : nodes_(nodes) {}

  void UpdateInfo();
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  PigWidgetNodes nodes_;
};

class PigItemInVictory final : public engine::UiComponent {
 public:
  static constexpr float kCountSeconds = 1.3f;

  explicit PigItemInVictory(const PigWidgetNodes& nodes, engine::Animator* animator)
      : nodes_(nodes), animator_(animator) {}

  void UpdateInfo();
  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;

 private:
  void ShowFull();
  void CountUp(int from, bool endsFull);
  void Draw(int value);

  PigWidgetNodes nodes_;
  engine::Animator* animator_;
  engine::Tween count_;
};

// Fill a slot of about 100 x 100.
void BuildPigBankItem(engine::SceneObject& slot);
void BuildPigItemInVictory(engine::SceneObject& slot);

}  // namespace economy
