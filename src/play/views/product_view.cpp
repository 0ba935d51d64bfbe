/*
 * Keeps one view per product in a cache service and drives it through a set of state objects. Load
 * makes the 3D object, the states and the event subscriptions once; from then on collector and
 * shelf events for the product pick the state, and OnUpdate runs the current one. The 3D object
 * can be missing or rebuilt, so code that uses it checks for it, while the view, its state objects
 * and its subscriptions stay.
 */
#include "play/views/product_view.h"

#include <unordered_map>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/text/format.h"
#include "play/views/outline_3d.h"
#include "play/views/shelf_view.h"
#include "play/views/states/collecting_states.h"
#include "play/views/states/destroying_state.h"
#include "play/views/states/gliding_states.h"
#include "play/views/states/resting_states.h"
#include "play/views/states/scaling_states.h"
#include "puzzle/model/collector.h"
#include "puzzle/special/special_block_create.h"
#include "shell/assets/asset_ref.h"

namespace play {
namespace {

using puzzle::Collector;
using puzzle::ProductExtra;
using puzzle::ShelfBase;

// Keyed by the product's address, so it has to be emptied while the products still live;
// GameView::OnDestroy does so while it holds the game.
struct ProductViewCache {
  std::unordered_map<const puzzle::Product*, std::shared_ptr<ProductView>> views;
};

template <class... States>
void MakeStates(ProductView& view, std::span<std::unique_ptr<ProductViewStateBase>> byState) {
  const auto put = [&](std::unique_ptr<ProductViewStateBase> state) {
    const auto slot = static_cast<std::size_t>(state->State());
    byState[slot] = std::move(state);
  };
  (put(std::make_unique<States>(view)), ...);
}

}  // namespace

// Creates a bare view on first use; it has no object or states until Load.
ProductView* ProductView::GetProductView(puzzle::Product* product) {
  std::shared_ptr<ProductView>& view = engine::Service<ProductViewCache>().views[product];
  if (!view) view = std::make_shared<ProductView>(product);
  return view.get();
}

bool ProductView::HasProductView(const puzzle::Product* product) {
  return engine::Service<ProductViewCache>().views.contains(product);
}

void ProductView::ClearProductViewCache() {
  ProductViewCache* cache = engine::FindService<ProductViewCache>();
  if (!cache) return;
  // Emptied before the loop, so that a lookup made while a view is destroyed can't change the map
  // being walked.
  const auto views = std::exchange(cache->views, {});
  for (const auto& [product, view] : views) view->Destroy();
}

ProductView::ProductView(puzzle::Product* product) : product_(product) {}

ProductView::~ProductView() = default;

void ProductView::Load(ShelfView* shelfView, const puzzle::LevelViewConst& viewConst) {
  shelfView_ = shelfView;
  // A view that was loaded before keeps its states and subscriptions; subscribing again would run
  // each handler twice.
  if (viewConst_) {
    ShowObject();
    if (object_) object_->SetParent(shelfView->ShelfObject(), true);
    return;
  }
  // Set before the object is made, because OnShelfScale reads it.
  viewConst_ = &viewConst;
  InstantiateObject();
  MakeStates<ProductViewStateBack, ProductViewStateFront, ProductViewStateMovingFront, ProductViewStateReturnFront,
             ProductViewStateMovingBack, ProductViewStateCollecting, ProductViewStateCollectingInCar,
             ProductViewStateCollected, ProductViewStateReturning, ProductViewStateDestroying,
             ProductViewStateReturnHide, ProductViewStatePushShow>(*this, states_);
  // Comes after the states, since the handlers enter them.
  Subscribe();
}

void ProductView::InstantiateObject() {
  const puzzle::ProductData& config = *product_->Config();
  const auto model = config.Model ? config.Model->Load<engine::Template>() : nullptr;
  // A missing model is only logged: the view runs on without a visible product.
  if (!model) {
    engine::Log::Error(foundation::Format(" ProductView Prefabs is null, ProductId: {0} Model{1}", config.Id,
                                          config.Model ? config.Model->AssetBundlePath() : std::string()));
    return;
  }
  model_ = config.Model;
  object_ = model->Instantiate(shelfView_ ? shelfView_->ShelfObject() : nullptr);
  look_ = ProductLook(*object_);
  Pose().SetLocalScale(OnShelfScale());

  switch (product_->ProductExtra()) {
    case ProductExtra::Gold:
      look_.SetGold();
      break;
    case ProductExtra::QuestionMarkBlock:
      look_.SetQuestionMarkBlock();
      break;
    case ProductExtra::SpecialReward:
      puzzle::SpecialBlockCreate::Instance().GetLoopShowEffect(product_, Node());
      break;
    case ProductExtra::None:
      break;
  }
}

void ProductView::DestroyProductObject() {
  if (object_) {
    lastLocalPosition_ = Pose().LocalPosition();
    object_->Owner().Destroy(Node());
  }
  object_ = nullptr;
  look_ = {};
  // Cleared as it is released, so a second call can't release it twice.
  if (model_) std::exchange(model_, nullptr)->Release();
}

// Rebuilds the object so that it shows the product's present extra, at the old local position and
// upright. With isShow false the state becomes None directly, without the old state's Exit.
void ProductView::UpdateProductObject(bool isShow) {
  if (!viewConst_) return;  // the first load will make the object
  DestroyProductObject();
  InstantiateObject();
  Pose().SetLocalPosition(lastLocalPosition_);
  if (object_) object_->GetTransform().SetWorldRotation(ProductPose::kUpright);
  if (!isShow) currentState_ = State::None;
  SetShown(isShow);
}

void ProductView::SetShown(bool shown) {
  if (object_) object_->SetActive(shown);
}

void ProductView::SetState(State state) {
  if (ProductViewStateBase* current = GetState(currentState_)) current->Exit();
  // Set before Enter, so an Enter that moves on to another state leaves the right one.
  currentState_ = state;
  if (ProductViewStateBase* next = GetState(state)) next->Enter();
}

// Null for a slot no state was put in, as all are before Load; SetState and the update methods
// skip a null.
ProductViewStateBase* ProductView::GetState(State state) const {
  return states_[static_cast<std::size_t>(state)].get();
}

ProductView::State ProductView::RestingState() const { return product_->Front() ? State::Front : State::Back; }

void ProductView::OnUpdate(float deltaTime) {
  if (ProductViewStateBase* state = GetState(currentState_)) state->Update(deltaTime);
}

void ProductView::UpdateTransform() {
  if (ProductViewStateBase* state = GetState(currentState_)) state->UpdateTransform();
}

glm::vec3 ProductView::OnShelfScale() const { return glm::vec3(viewConst_->ProductScale); }

glm::vec3 ProductView::GetProductLocalPosition(bool front) const {
  return shelfView_ ? shelfView_->GetProductLocalPosition(product_->Index(), product_->Size(), front) : glm::vec3(0.f);
}

void ProductView::AddOutLine() {
  if (object_) object_->GetOrAddComponent<Outline3D>()->SetEnabled(true);
}

void ProductView::RemoveOutLine() {
  // Only disabled: the component stays, so the next AddOutLine can use its prepared meshes and
  // materials.
  if (Outline3D* outline = object_ ? object_->GetComponent<Outline3D>() : nullptr) outline->SetEnabled(false);
}

void ProductView::SetCollectorPlacePoint(engine::SceneObject* point) {
  collectorPlacePoint_ = point;
  if (point && object_) object_->SetParent(point, true);
}

void ProductView::FromQuestionMarkBlockToNone() {
  if (!product_->IsQuestionMark()) return;
  product_->SetProductExtra(ProductExtra::None);
  look_.Reveal();
}

// The reveal clears the product's own mark, so a merge that caused it is remembered apart.
bool ProductView::MergesAsQuestionMark() const { return revealedByMerge_ || product_->IsQuestionMark(); }

// Each view hears the events of all products, so the handler runs only for its own.
template <class Event, class Handler>
void ProductView::OnOwnProduct(Handler handler) {
  subscriber_.Subscribe<Event>([this, handler](const Event& event) {
    if (event.Product() == product_) handler(event);
  });
}

void ProductView::Subscribe() {
  OnOwnProduct<Collector::ProductCollectedEvent>(
      [this](const auto& e) { SetState(e.IsCar() ? State::CollectingInCar : State::Collecting); });
  // This event carries the whole triple, so it is matched by membership; each of the three views
  // handles it for itself.
  subscriber_.Subscribe<Collector::ProductsDestroyedEvent>([this](const Collector::ProductsDestroyedEvent& e) {
    if (e.ContainsProduct(product_)) OnTripleDestroyed(e.GetDestroyedProducts());
  });
  OnOwnProduct<ShelfBase::ProductPushedFrontEvent>([this](const auto&) { SetState(State::MovingFront); });
  OnOwnProduct<ShelfBase::ProductPulledBackEvent>([this](const auto&) { SetState(State::MovingBack); });
  OnOwnProduct<ShelfBase::ProductReturnToStashEvent>([this](const auto& e) { OnReturnedToStash(e.isRevive()); });
  OnOwnProduct<ProductPushShowEvent>([this](const auto&) { SetState(State::PushShow); });
}

void ProductView::OnTripleDestroyed(const std::array<puzzle::Product*, 3>& triple) {
  static_cast<ProductViewStateDestroying*>(GetState(State::Destroying))->SetTogetherDestroyedProducts(triple);
  if (ShelfBase* shelf = product_->Shelf()) shelf->RemoveProduct(product_);
  // Read before the next line, which resets the product's extra.
  revealedByMerge_ = product_->IsQuestionMark();
  FromQuestionMarkBlockToNone();
  SetState(State::Destroying);
}

// On a revive the ReturnHide state takes over; otherwise the product goes back to the stash at
// once and the view is left in None.
void ProductView::OnReturnedToStash(bool isRevive) {
  if (isRevive) return SetState(State::ReturnHide);
  product_->ReturnStash();
  HideObject();
  SetState(State::None);
}

void ProductView::OnDestroy() {
  if (!viewConst_) return;
  collectorPlacePoint_ = nullptr;
  look_.ClearQuestionMarkBlock();
  // Gives the borrowed light back before DestroyProductObject resets look_ and loses its handle to
  // it.
  look_.SetGoldLightEffect(0);
  DestroyProductObject();
  if (product_->ProductExtra() == ProductExtra::SpecialReward)
    puzzle::SpecialBlockCreate::Instance().OnSpecialBlockDestroy(product_);
}

}  // namespace play
