/*
 * Ties one shelf of the puzzle model to its scene object and to the views of its goods. Loading
 * adopts the object, builds the first views over several frames and then subscribes to events.
 * From then on the model's events add views, start their moves, drop collected ones and drive the
 * lock and counter widgets. Placing goods and finding a touched tile both count tiles along the
 * shelf object's local x axis.
 */
#include "play/views/shelf_view.h"

#include "data/config/config_manager.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene3d/physics.h"
#include "play/views/product_view.h"
#include "play/views/widgets/shelf_info_item.h"
#include "play/views/widgets/shelf_lock_item.h"
#include "puzzle/model/collector.h"
#include "puzzle/tables/level_view_const.h"

namespace play {
namespace {

using puzzle::ShelfBase;

constexpr int kProductsPerFrame = 5;

}  // namespace

int ShelfView::ShelfLayerID() { return engine::NameToLayer("Shelf"); }

ShelfView::ShelfView(ShelfBase* shelf)
    : shelf_(shelf), viewConst_(&data::ConfigManager::GetConfigOrEmpty<puzzle::LevelViewConst>()) {}

engine::Routine ShelfView::Load(puzzle::ShelfPlaceHolder& placeHolder) {
  // The place comes first, since the collider and the depth offsets are worked out from it. The
  // holder is not used after the first pause, so the routine does not need it later.
  place_ = placeHolder.Place();
  Adopt(placeHolder.Object());
  AddCollider();
  DrawDepthOffsets();
  co_await engine::NextFrame{};

  const puzzle::ProductList products = shelf_->AllProducts();
  int loaded = 0;
  for (puzzle::Product* product : products) {
    Keep(LoadProductView(product, true));
    // Spreads the cost of making views: with 12 goods it pauses after the 5th and the 10th.
    if (++loaded % kProductsPerFrame == 0) co_await engine::NextFrame{};
  }
  // Comes last, so the event handlers start work once the first goods have their views.
  Subscribe();
}

engine::Routine ShelfView::Load(engine::SceneObject* parentTf) {
  Adopt(*engine::Engine::Current().CreateObject("", parentTf));
  co_await engine::NextFrame{};
  Subscribe();
}

void ShelfView::Adopt(engine::SceneObject& object) {
  object_ = &object;
  object.SetName("Shelf_" + std::to_string(shelf_->Index()));
  object.SetLayer(ShelfLayerID());
}

void ShelfView::AddCollider() {
  // The box reaches from the object's origin to the right and up, in step with the tile count from
  // x = 0. Four tiles of width 1.5 cover x from 0 to 6.
  const glm::vec3 size(TileWidth() * shelf_->Size(), viewConst_->ShelfHieght, 1.f);
  object_->AddComponent<engine::BoxCollider>(engine::Bounds{{size.x / 2, size.y / 2, 0.f}, size})->SetTrigger(true);
}

// From a generator of their own: the offsets depend on the shelf's index alone and disturb no other draw.
void ShelfView::DrawDepthOffsets() {
  // No jitter leaves the list empty, and goods then get no offset.
  if (place_.ZRandom <= 0) return;
  engine::Random random(shelf_->Index());
  zRandomValues_.resize(shelf_->Size());
  for (float& offset : zRandomValues_) {
    // The size lies between a quarter and half of ZRandom, so 0.4 gives 0.1 to 0.2; a second draw
    // turns some of them negative. A change in the number or order of draws changes the offsets of
    // later tiles.
    offset = random.Range(place_.ZRandom * 0.25f, place_.ZRandom * 0.5f);
    if (random.Range(0, 2) == 1) offset = -offset;
  }
}

glm::vec3 ShelfView::GetProductLocalPosition(int index, int size, bool front) const {
  float z = front ? 0.f : viewConst_->BackProductZ;
  // The offset belongs to the tile and is added to front and back goods alike, so the gap between
  // the rows stays the same. An index outside the list gets none.
  if (index >= 0 && index < std::ssize(zRandomValues_)) z += zRandomValues_[index];
  return GetProductLocalPosition(TileWidth(), shelf_->GetProductCenterIndex(index, size), z);
}

int ShelfView::GetIndexByWorldPosition(const glm::vec3& worldPosition) const {
  if (!object_) return -1;
  const glm::vec3 local = object_->GetTransform().InverseTransformPoint(worldPosition);
  if (local.y < 0 || local.y > viewConst_->ShelfHieght) return -1;
  // Rounds down before the cast, because a cast alone would turn -0.3 into tile 0. The range is
  // checked as a float, so a far point is rejected before it could overflow an int.
  const float tile = std::floor(local.x / TileWidth());
  return tile >= 0 && tile < shelf_->Size() ? static_cast<int>(tile) : -1;
}

ProductView* ShelfView::LoadProductView(puzzle::Product* product, bool setState) {
  ProductView* view = ProductView::GetProductView(product);
  AddChild(view->shared_from_this());
  view->Load(this, *viewConst_);
  // The state follows the load, because a view has no state objects before it. Callers that pass
  // false set a state of their own right after.
  if (setState) view->SetState(view->RestingState());
  return view;
}

ProductView* ShelfView::MoveProductView(puzzle::Product* product) {
  // Skips the resting state, which would put the goods in their slot at once and leave no glide.
  ProductView* view = LoadProductView(product, false);
  view->SetState(ProductView::State::ReturnFront);
  return view;
}

void ShelfView::Keep(ProductView* view) {
  // Goods can come back to a shelf that still lists them, so a view already held is not added
  // twice.
  if (std::ranges::find(productViews_, view, &engine::Handle<ProductView>::Get) == productViews_.end())
    productViews_.emplace_back(view);
}

template <class Event, class Handler>
void ShelfView::OnOwnShelf(Handler handler) {
  subscriber_.Subscribe<Event>([this, handler](const Event& event) {
    // Events of this type from other shelves reach the subscriber too and are dropped here.
    if (event.Shelf() == shelf_) handler(event);
  });
}

template <class Widget>
Widget* ShelfView::ShowWidget(engine::Handle<Widget>& widget, const char* resource) {
  // Made on first need, beside the shelf object and not under it, and fitted to the shelf's width
  // just that once. Before the shelf has an object, or when the resource or its component is
  // missing, the result is null and callers must check it.
  if (!widget && object_) {
    if (engine::SceneObject* made = engine::Service<engine::Resources>().Instantiate(resource, object_->Parent()))
      widget = made->GetComponent<Widget>();
    if (widget) widget->FitShelf(TileWidth() * shelf_->Size());
  }
  if (widget) widget->Object().SetActive(true);
  return widget.Get();
}

void ShelfView::Subscribe() {
  OnOwnShelf<ShelfBase::ProductAddedToShelfEvent>([this](const auto& e) { Keep(LoadProductView(e.Product(), true)); });
  OnOwnShelf<ShelfBase::ProductReturnToShelfEvent>([this](const auto& e) {
    ProductView* view = LoadProductView(e.Product(), false);
    view->SetState(ProductView::State::Returning);
    Keep(view);
  });
  using Collected = puzzle::Collector::ProductCollectedEvent;
  subscriber_.Subscribe<Collected>([this](const Collected& e) {
    // The shelf is reached through the product here. Erasing drops this shelf's handle and leaves
    // the view's state alone.
    if (e.Product()->Shelf() == shelf_) std::erase(productViews_, ProductView::GetProductView(e.Product()));
  });
  OnOwnShelf<ShelfBase::ProductMoveToShelfEvent>([this](const auto& e) { Keep(MoveProductView(e.Product())); });
  OnOwnShelf<ShelfBase::ShelfLockEvent>([this](const auto& e) { ShowLock(e.UnlockCondition()); });
  OnOwnShelf<ShelfBase::ShelfInfoInitEvent>([this](const auto& e) {
    if (ShelfInfoItem* item = ShowWidget(shelfInfoItem_, ShelfInfoItem::kResource)) item->InitCount(e.TotalCount());
  });
  OnOwnShelf<ShelfBase::ShelfInfoUpdateEvent>([this](const auto& e) {
    // An update does not make the counter; without an earlier init it has no effect.
    if (shelfInfoItem_) shelfInfoItem_->UpdateReamingCount(e.ReamingCount());
  });
}

void ShelfView::ShowLock(int unlockCondition) {
  // Zero or less means open, and a shelf that has shown no lock needs nothing undone. A positive
  // value shows the lock with that number.
  if (unlockCondition <= 0) {
    if (shelfLockItem_) shelfLockItem_->UnLock();
  } else if (ShelfLockItem* item = ShowWidget(shelfLockItem_, ShelfLockItem::kResource)) {
    item->SetReamingTime(unlockCondition);
  }
}

}  // namespace play
