/*
 * Registers the templates, materials and curves under the paths they are later loaded by, and
 * provides the port through which the model acts on product views. The port keeps no state: each
 * call looks up the view by its product and passes the request on.
 */
#include "play/views/install_views.h"

#include "engine/resources.h"
#include "play/views/game_loading.h"
#include "play/views/outline_3d.h"
#include "play/views/product_effects.h"
#include "play/views/product_view.h"
#include "play/views/scene_templates.h"
#include "play/views/states/move_animation_curves.h"
#include "play/views/widgets/shelf_info_item.h"
#include "play/views/widgets/shelf_lock_item.h"
#include "puzzle/ports/view_port.h"

namespace play {
namespace {

class ProductViews final : public puzzle::ViewPort {
 public:
  // Asks the cache without going through Of, which would create the missing view.
  bool HasProductView(puzzle::Product* product) override { return ProductView::HasProductView(product); }
  void FromQuestionMarkBlockToNone(puzzle::Product* product) override { Of(product).FromQuestionMarkBlockToNone(); }
  bool DestroyProductObject(puzzle::Product* product) override {
    // Visibility is read first, since the node is gone after the destruction; a view without an
    // object counts as not shown.
    ProductView& view = Of(product);
    const bool shown = view.Node() && view.Node()->ActiveSelf();
    view.DestroyProductObject();
    return shown;
  }
  void UpdateProductObject(puzzle::Product* product, bool isShow) override { Of(product).UpdateProductObject(isShow); }
  // Leaves and enters the same state, so its Enter runs again.
  void ReenterState(puzzle::Product* product) override { Of(product).SetState(Of(product).CurrentState()); }
  glm::vec3 WorldPosition(puzzle::Product* product) override { return Of(product).WorldPosition(); }

 private:
  // Creates an unloaded view for a product that has none, so there is something to refer to in
  // either case.
  static ProductView& Of(puzzle::Product* product) { return *ProductView::GetProductView(product); }
};

}  // namespace

void InstallViews() {
  RegisterSceneTemplates();
  RegisterProductEffects();
  Outline3D::RegisterMaterials();
  auto& resources = engine::Service<engine::Resources>();
  resources.Register(MoveAnimationCurves::kResource, std::make_shared<MoveAnimationCurves>());
  resources.RegisterTemplate(ShelfLockItem::kResource, ShelfLockItem::Build);
  resources.RegisterTemplate(ShelfInfoItem::kResource, ShelfInfoItem::Build);
  resources.RegisterTemplate(GameLoading::kResource, GameLoading::Build);
  engine::Provide<puzzle::ViewPort>(std::make_unique<ProductViews>());
}

}  // namespace play
