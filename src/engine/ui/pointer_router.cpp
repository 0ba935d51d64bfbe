/*
 * Follows each pointer from press to release as a Press in presses_, keyed by pointer id. Begin
 * settles which nodes get the release, the click and the drag, and those choices last for the
 * whole press. Move turns distance into a drag, which can take the release and click away from
 * another node, and End sends what closes the press.
 */
#include "engine/ui/pointer_router.h"

#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

// A press on nothing, or outside any input field, drops the keyboard focus too. Begin calls this
// before it sends the press, so a handler that sets the focus on pointer down keeps it.
void EndEditingOutside(SceneObject* pressed) {
  TextInput& keyboard = Service<TextInput>();
  if (!pressed || pressed->GetComponentInParent<InputField>() != keyboard.Focused()) keyboard.SetFocus(nullptr);
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event) {
  // Raw events count y from the top, handlers from the bottom: on a screen 1280 high, y 100
  // becomes 1180.
  const glm::vec2 point{event.position.x, UiScreenSize().y - event.position.y};
  if (event.type == PointerEvent::Type::Down) return Begin(event.pointerId, point);

  // A move or release without a known press, such as one that follows a cancel, is dropped.
  const auto found = presses_.find(event.pointerId);
  if (found == presses_.end()) return;
  // A release is first a move to its own point, so End looks for the click there. The position of
  // a cancel is not used.
  if (event.type != PointerEvent::Type::Cancel) Move(found->second, point);
  if (event.type != PointerEvent::Type::Move) End(event.pointerId, event.type == PointerEvent::Type::Cancel);
}

void PointerRouter::Scroll(glm::vec2 screenPoint, glm::vec2 notches) {
  PointerEventData data;
  data.position = screenPoint;
  data.scrollDelta = notches;
  SendPointerEvent(FindHandlerNode<ScrollHandler>(TargetAt(screenPoint)), &ScrollHandler::OnScroll, data);
}

SceneObject* PointerRouter::TargetAt(glm::vec2 point) const {
  const PointerHit hit = picker_(point);
  return hit.interactable ? hit.node : nullptr;
}

void PointerRouter::Begin(int pointerId, glm::vec2 point) {
  if (presses_.contains(pointerId)) End(pointerId, true);  // its release was lost

  Press& press = presses_[pointerId];
  press.data.pointerId = pointerId;
  press.data.position = press.data.pressPosition = point;
  press.data.pressed = TargetAt(point);
  EndEditingOutside(press.data.pressed.Get());

  // The nearest node that takes presses or clicks owns the pointer.
  SceneObject* target = press.data.pressed.Get();
  SceneObject* down = FindHandlerNode<PointerDownHandler>(target);
  SceneObject* click = FindHandlerNode<PointerClickHandler>(target);
  // The two searches may stop at different ancestors. The deeper node wins and the outer one gets
  // neither event: a clickable node inside one that takes presses keeps the press from it.
  if (down && click && down->IsChildOf(click)) click = nullptr;
  if (down && click && click->IsChildOf(down)) down = nullptr;
  press.holder = down ? down : click ? click : FindHandlerNode<PointerUpHandler>(target);
  press.clicker = click;
  // Searched separately from the holder, so a list can take over the drag that starts on a button
  // inside it.
  press.dragger = FindHandlerNode<DragHandler>(target);

  SendPointerEvent(down, &PointerDownHandler::OnPointerDown, press.data);
  SendPointerEvent(press.dragger.Get(), &DragHandler::OnPotentialDrag, press.data);
}

void PointerRouter::Move(Press& press, glm::vec2 point) {
  PointerEventData& data = press.data;
  if (point == data.position) return;
  data.delta = point - data.position;
  data.position = point;
  if (!press.dragger) return;

  if (!data.dragging) {
    // Measured from the press, not from the last event, so slow movement adds up. On a screen 1920
    // high the drag begins at 15 units.
    if (glm::distance(point, data.pressPosition) < kDragThreshold * UiScreenSize().y) return;
    data.dragging = true;
    SendPointerEvent(press.dragger.Get(), &DragHandler::OnBeginDrag, data);
    // Another node takes over the pointer: the holder gets its release now and no click can
    // follow. A holder that is itself the dragger keeps both until End.
    if (press.holder.Get() != press.dragger.Get()) {
      SendPointerEvent(press.holder.Get(), &PointerUpHandler::OnPointerUp, data);
      press.holder = nullptr;
      press.clicker = nullptr;
    }
  }
  SendPointerEvent(press.dragger.Get(), &DragHandler::OnDrag, data);
}

void PointerRouter::End(int pointerId, bool cancelled) {
  // Needs a press under this id. It leaves the map before any handler runs, so a handler that
  // routes events sees this pointer as up.
  const Press press = std::move(presses_.extract(pointerId).mapped());
  const PointerEventData& data = press.data;
  // Decided before the release is sent, because its handlers may change what lies under the
  // pointer.
  const bool clicked =
      !cancelled && press.clicker && press.clicker == FindHandlerNode<PointerClickHandler>(TargetAt(data.position));

  if (!cancelled || !SendPointerEvent(press.holder.Get(), &CancelHandler::OnCancel, data))
    SendPointerEvent(press.holder.Get(), &PointerUpHandler::OnPointerUp, data);
  if (clicked) SendPointerEvent(press.clicker.Get(), &PointerClickHandler::OnPointerClick, data);
  if (data.dragging) SendPointerEvent(press.dragger.Get(), &DragHandler::OnEndDrag, data);
}

}  // namespace engine
