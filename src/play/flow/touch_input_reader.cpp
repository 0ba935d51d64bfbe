/*
 * Casts pointer positions onto the shelves and keeps track of one held product at a time. A press
 * selects it; dragging then moves its view directly, while a release without a drag starts a glide
 * forward that OnFrame carries on. The release of a drag, or a later press on a shelf that yields
 * no product, tries to place it through Put. A hold is ended by Return, which clears the shared
 * state.
 */
#include "play/flow/touch_input_reader.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/scene3d/camera.h"
#include "engine/smooth_damp.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/views/product_view.h"
#include "shell/audio/audio_mgr.h"

namespace play {
namespace {

using engine::Camera;

constexpr float kRayLength = 200;
constexpr float kLiftTowardsCamera = 2;
constexpr float kDropBelowFinger = 1;
constexpr float kGlideTime = 0.06f;

engine::Transform& TransformOf(const ProductView& view) { return view.Node()->GetTransform(); }

}  // namespace

void TouchInputReader::OnCreated() {
  subscriber_.Subscribe<PropUsedEvent>(this, [this](const PropUsedEvent& event) {
    if (event.Type() == data::PropID::Hint) Return();
  });
  subscriber_.Subscribe<puzzle::Game::GameNotInputTimeEvent>(this, &TouchInputReader::Return);
}

void TouchInputReader::OnDeactivated() {
  // A hidden node is not told of the release.
  touchDown_.reset();
  Return();
}

std::optional<engine::RaycastHit> TouchInputReader::RaycastShelf(glm::vec2 pointerPosition) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  return engine::Raycast(camera->ScreenPointToRay(pointerPosition), kRayLength,
                         engine::MaskOf(engine::NameToLayer("Shelf")));
}

// A null handle, a product without a view and a view without a node all count as holding nothing,
// so callers ask again on each event instead of keeping the view.
ProductView* TouchInputReader::HeldView() const {
  if (!product_ || !ProductView::HasProductView(product_.Get())) return nullptr;
  ProductView* view = ProductView::GetProductView(product_.Get());
  return view->Node() ? view : nullptr;
}

void TouchInputReader::OnPointerDown(const engine::PointerEventData& event) {
  // While one pointer is down, presses of other pointers are ignored.
  if (!clickable_ || touchDown_) return;
  const auto hit = RaycastShelf(event.position);
  puzzle::Product* touched = hit ? GameManager::Instance().OnShelfTouchDown(*hit) : nullptr;
  // The shelf gave no product, so this press is an attempt to put down what is held; with empty
  // hands Put changes nothing.
  if (hit && !touched) {
    Put(event.position);
    return;
  }
  // Worked out before Return, which forgets the held product. Pressing the held product again
  // therefore just puts it back.
  const bool isOther = touched && touched != HeldProduct() && !touched->Collected();
  Return();
  if (isOther) Select(event, touched);
}

void TouchInputReader::Select(const engine::PointerEventData& event, puzzle::Product* product) {
  product_ = product;
  const ProductView* view = HeldView();
  // The press is not recorded in this case, so its later drag and release events are ignored.
  if (!view) return;
  SetDefaultZ(event.position, *view);
  touchDown_ = event.pointerId;
}

void TouchInputReader::SetDefaultZ(glm::vec2 position, const ProductView& view) {
  const Camera& camera = *Camera::Main();
  // A product 50 units from the camera is held at 48. The depth is fixed at the press, and OnDrag
  // uses it to turn the finger's position into a world point.
  followDepth_ = camera.WorldToScreenPoint(TransformOf(view).WorldPosition()).z - kLiftTowardsCamera;
  defaultZ_ = camera.ScreenToWorldPoint({position, followDepth_}).z;
}

void TouchInputReader::OnDrag(const engine::PointerEventData& event) {
  ProductView* view = HeldView();
  // An empty touchDown_ equals no pointer id, so a product held by a tap does not follow later
  // drags.
  if (!clickable_ || touchDown_ != event.pointerId || !view) return;
  if (!std::exchange(isFollowing_, true)) view->AddOutLine();
  const glm::vec3 finger = Camera::Main()->ScreenToWorldPoint({event.position, followDepth_});
  TransformOf(*view).SetWorldPosition({finger.x, finger.y - kDropBelowFinger, defaultZ_});
}

bool TouchInputReader::EndPress(const engine::PointerEventData& event) {
  if (touchDown_ != event.pointerId) return false;
  touchDown_.reset();
  return true;
}

void TouchInputReader::OnPointerUp(const engine::PointerEventData& event) {
  ProductView* view = HeldView();
  // EndPress goes first so that the press is released even when input is switched off or the view
  // is gone; otherwise touchDown_ would block later presses.
  if (!EndPress(event) || !clickable_ || !view) return;
  if (isFollowing_) {
    Put(event.position);
    return;
  }
  isSelected_ = true;
  // Only the depth differs from where the product is now, so it glides straight along z.
  selectTargetPosition_ = TransformOf(*view).WorldPosition();
  selectTargetPosition_.z = defaultZ_;
  view->AddOutLine();
}

void TouchInputReader::OnCancel(const engine::PointerEventData& event) {
  if (EndPress(event)) Return();
}

void TouchInputReader::OnFrame() {
  const ProductView* view = HeldView();
  if (!view) return;
  if (product_->Collected()) {  // it merged or was collected in the player's hand
    Return();
    return;
  }
  if (!isSelected_) return;
  engine::Transform& transform = TransformOf(*view);
  const glm::vec3 position = transform.WorldPosition();
  const glm::vec3 way = selectTargetPosition_ - position;
  // This compares the squared distance, so the glide ends within about 0.003 units. The product
  // stays held after that.
  isSelected_ = glm::dot(way, way) > 0.00001f;
  if (isSelected_)
    transform.SetWorldPosition(engine::SmoothDamp(position, selectTargetPosition_, selectVelocity_, kGlideTime,
                                                  static_cast<float>(Owner().Time().deltaTime)));
}

void TouchInputReader::Put(glm::vec2 position) {
  if (puzzle::Product* product = HeldProduct(); product && !product->Collected()) {
    const auto hit = RaycastShelf(position);
    // The sound marks an accepted drop; Return follows in either case.
    if (hit && GameManager::Instance().OnShelfTouchUp(*hit, product)) shell::AudioMgr::I().PlaySound("selected");
  }
  Return();
}

void TouchInputReader::Return() {
  if (ProductView* view = HeldView()) {
    // A view that has left the Front state, for example through a drop, keeps its new state.
    if (view->CurrentState() == ProductView::State::Front) view->SetState(ProductView::State::ReturnFront);
    view->RemoveOutLine();
  }
  product_ = nullptr;
  isSelected_ = isFollowing_ = false;
}

}  // namespace play
