/*
 * Ends a merged triple with two motions at once: a glide to the middle view, stepped by Update,
 * and a hop with scaling, run by a tween sequence. Both meet in ApplyPosition, which adds the
 * hop's height to the glide. The triple must be set before Enter, which takes the glide's target
 * from it.
 */
#include "play/views/states/destroying_state.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "play/views/product_effects.h"

namespace play {
namespace {

namespace tween = engine::tween;

constexpr float kRevealDelay = 0.2f;  // to see what was under a question mark
constexpr float kRestAfterHop = 0.1f;
constexpr float kHopHeight = 0.5f;
constexpr float kHopScale = 1.1f;

bool Vanishing(const engine::Handle<ProductView>& view) {
  // A view that is gone or dead counts as ready, so the others do not wait for it forever.
  return !view || view->CurrentState() == ProductView::State::Destroying || view->Dead();
}

}  // namespace

void ProductViewStateDestroying::SetTogetherDestroyedProducts(std::span<puzzle::Product* const> products) {
  productViewsDestroyedTogether_.clear();
  destroyDelay_ = 0;
  for (puzzle::Product* product : products) {
    ProductView* view = ProductView::GetProductView(product);
    // One question mark among the products is enough to delay this view.
    if (view->MergesAsQuestionMark()) destroyDelay_ = kRevealDelay;
    productViewsDestroyedTogether_.emplace_back(view);
  }
  PlayTweenAnimation();
}

void ProductViewStateDestroying::PlayTweenAnimation() {
  sequence_.Kill();
  engine::SceneObject* object = view_.Node();
  if (!object) return;
  // The hop ends 0.1 seconds short of the destroy duration: 0.5 gives 0.4, and 0.05 gives 0.
  const float duration = std::max(0.f, view_.ViewConst().ProductDestroyDuration - kRestAfterHop);
  const auto hop = [this](float t) {
    // A parabola that is 0 at both ends and peaks at the full height of 0.5 halfway; t = 0.25
    // gives 0.375.
    hopHeight_ = kHopHeight * 4 * t * (1 - t);
    ApplyPosition();
  };
  sequence_ = tween::MakeSequence(object)
                  .AppendInterval(destroyDelay_)
                  .AppendCallback([this] { PlayDestroyEffect(); })
                  .Append(tween::Scale(object, kHopScale, duration).SetEase(engine::Ease::InOutBack))
                  .Join(tween::Value(0.f, 1.f, duration, hop).SetEase(engine::Ease::Linear));
}

void ProductViewStateDestroying::PlayDestroyEffect() const {
  // The middle view alone shows the burst, so a triple gets one and not three.
  if (MiddleView() == &view_) ShowPooledEffect(kCollectEffect, view_.WorldPosition());
}

ProductView* ProductViewStateDestroying::MiddleView() const {
  const auto& views = productViewsDestroyedTogether_;
  // Of three views this is index 1.
  return views.empty() ? nullptr : views[views.size() / 2].Get();
}

void ProductViewStateDestroying::ApplyPosition() const {
  view_.Pose().SetPosition(glm::mix(startPosition_, targetPosition_, glided_) + glm::vec3(0.f, hopHeight_, 0.f));
}

void ProductViewStateDestroying::Enter() {
  startPosition_ = view_.WorldPosition();
  const ProductView* middle = MiddleView();
  // The middle view aims at its own place, and so does a view whose middle is unknown or has no
  // object.
  targetPosition_ = middle && middle->Node() ? middle->WorldPosition() : startPosition_;
}

void ProductViewStateDestroying::Update(float deltaTime) {
  // Holds the glide and its delay until the others are vanishing too, so the triple closes up
  // together.
  if (!std::ranges::all_of(productViewsDestroyedTogether_, Vanishing)) return;
  destroyDelay_ -= deltaTime;
  if (destroyDelay_ > 0) return;
  glided_ = timer_.Advance(deltaTime, view_.ViewConst().ProductDestroyDuration);
  ApplyPosition();
  if (glided_ >= 1) view_.SetState(ProductView::State::Destroyed);
}

void ProductViewStateDestroying::Exit() {
  // Stopped before the event goes out, so no later hop step moves the object.
  sequence_.Kill();
  foundation::EventDispatcher::DispatchEvent<ProductView::ProductViewDestroyedEvent>(&view_, &view_);
}

}  // namespace play
