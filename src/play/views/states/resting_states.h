/*
 * Puts a product at rest: Enter sets tint, pose and scale in one go, then the material settings of
 * the row, and no work is done per frame. When the slot moves, UpdateTransform rewrites the
 * position alone and leaves rotation and scale as they are.
 */
#pragma once
// The product stands in its slot.
#include "play/views/states/product_view_state_base.h"

namespace play {

class ProductViewStateBack final : public ProductViewStateBase {
 public:
  // GlidingState::ChangeRow fades to and from this same colour, so the tint does not jump when a
  // glide ends in this state.
  static constexpr engine::Color BackColor{0.41f, 0.33f, 0.33f, 1.f};

  using ProductViewStateBase::ProductViewStateBase;
  ProductView::State State() const override { return ProductView::State::Back; }
  void Enter() override {
    Place(BackColor, view_.OnShelfScale());
    view_.ApplyBackMaterialSettings();
  }
  void UpdateTransform() override { view_.Pose().SetLocalPosition(OwnSlot()); }
};

// Touch input may move the object meanwhile.
class ProductViewStateFront final : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  ProductView::State State() const override { return ProductView::State::Front; }
  void Enter() override {
    Place(engine::Color::White(), view_.OnShelfScale());
    view_.ApplyFrontMaterialSettings();
  }
  void UpdateTransform() override { view_.Pose().SetLocalPosition(OwnSlot()); }
};

}  // namespace play
