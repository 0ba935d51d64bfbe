#pragma once
// The button of every screen: click events, click sound, press animation and the enabled or disabled look.
#include <any>
#include <string>

#include "engine/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace shell {

class MButton : public engine::UiComponent,
                public engine::PointerClickHandler,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler,
                public engine::CancelHandler {
 public:
  using VoidDelegate = engine::UiEvent<MButton*>;

  VoidDelegate onClick;
  VoidDelegate onUnClick;  // a click while not interactable
  VoidDelegate onDown;
  VoidDelegate onUp;
  engine::UiEvent<bool> eventInteractable;

  bool m_touchAni = true;
  float m_TAScale = 0.1f;
  float m_TADelay = 0.1f;
  bool m_penetrate = false;  // presses also go to the nearest ancestor that handles them
  bool bPlaySound = true;
  std::string sSoundName = "button";

  // Free for the screen that owns the button.
  int nTag = 0;
  std::string sMsg;
  std::any param;

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  bool TouchAni() const { return m_touchAni; }
  engine::Graphic* GetGraphic() const { return Object().GetComponent<engine::Graphic>(); }
  // At once, or over `f_delay` seconds.
  void SetGraphicColor(engine::Color color, float f_delay = 0);

  // As if touched.
  bool ClickSelf();
  void UnClickSelf();

  void OnPointerClick(const engine::PointerEventData& event) override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnCancel(const engine::PointerEventData& event) override { OnPointerUp(event); }
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Fire(const VoidDelegate& event);
  void AnimateScale(float from, float to, const char* id);

  bool m_interactable = true;
  engine::Tween colorTw_, scaleTw_;
};

}  // namespace shell
