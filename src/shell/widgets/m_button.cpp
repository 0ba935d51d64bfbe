/*
 * Turns pointer events into the button's own events, with sound and a scale animation.
 * SetInteractable decides both whether touches arrive and which look the effects show. Clicks go
 * to onClick or, while disabled, to onUnClick, and both pass through Fire.
 */
#include "shell/widgets/m_button.h"

#include "engine/ui/collider_2d.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/widgets/interactable_set_base.h"

namespace shell {

using engine::PointerEventData;

void MButton::SetInteractable(bool interactable) {
  m_interactable = interactable;
  // A collider takes precedence over the graphic. A disabled graphic stays touchable if onUnClick
  // has listeners, so they must be added before the button is disabled.
  if (auto* collider = Object().GetComponent<engine::Collider2D>())
    collider->SetEnabled(interactable);
  else if (engine::Graphic* graphic = GetGraphic(); graphic && (interactable || !onUnClick.HasListeners()))
    graphic->SetRaycastTarget(interactable);
  eventInteractable.Invoke(interactable);
}

void MButton::SetGraphicColor(engine::Color color, float f_delay) {
  engine::Graphic* graphic = GetGraphic();
  if (!graphic) return;
  // A tint still running would overwrite the new colour.
  colorTw_.Kill();
  if (f_delay > 0)
    colorTw_ = engine::tween::Tint(graphic, color, f_delay).SetId("MButton_Color");
  else
    graphic->SetColor(color);
}

// Returns true even if a listener disables the button during the click, so one touch never fires
// both onClick and onUnClick.
bool MButton::ClickSelf() {
  if (!m_interactable) return false;
  Fire(onClick);
  return true;
}

void MButton::UnClickSelf() {
  if (!m_interactable && onUnClick.HasListeners()) Fire(onUnClick);
}

void MButton::OnPointerClick(const PointerEventData&) {
  if (!ClickSelf()) UnClickSelf();
}

void MButton::OnPointerDown(const PointerEventData& event) {
  AnimateScale(1, 1 + m_TAScale, "MButton_Down_Scale");
  if (m_interactable) onDown.Invoke(this);
  // The search starts at the parent, so the button can't find itself; a disabled button passes the
  // press on too.
  if (m_penetrate)
    SendPointerEvent(engine::FindHandlerNode<PointerDownHandler>(Object().Parent()), &PointerDownHandler::OnPointerDown,
                     event);
}

void MButton::OnPointerUp(const PointerEventData&) {
  AnimateScale(1 + m_TAScale, 1, "MButton_Up_Scale");
  if (m_interactable) onUp.Invoke(this);
}

void MButton::OnCreated() {
  UiComponent::OnCreated();
  // Only effects already present are subscribed, and they hear nothing until the next
  // SetInteractable.
  InteractableSetBase::SubscribeAll(Object(), eventInteractable);
}

void MButton::OnDestroyed() {
  colorTw_.Kill();
  scaleTw_.Kill();
}

void MButton::Fire(const VoidDelegate& event) {
  foundation::DispatcherMgr::Emit("TutorialsTouchButton", this);
  if (bPlaySound) AudioMgr::I().PlaySound(sSoundName);
  event.Invoke(this);
}

void MButton::AnimateScale(float from, float to, const char* id) {
  scaleTw_.Kill();
  if (!m_touchAni || !(m_interactable || onUnClick.HasListeners())) return;
  // The scale is absolute and assumes a rest scale of 1: with m_TAScale 0.1 a press runs from 1 to
  // 1.1, and the release back.
  Object().GetTransform().SetLocalScale(glm::vec3(from));
  scaleTw_ = engine::tween::Scale(&Object(), to, m_TADelay).SetId(id);
}

}  // namespace shell
