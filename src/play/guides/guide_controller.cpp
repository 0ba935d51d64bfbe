/*
 * Counts the playing time since the last merge and, past the configured interval, shows a guide:
 * products of one mergeable kind bob, or the hint icon pulses if there is no such kind and the
 * prop is unlocked. Merging, loading a game and losing all lead to Reset, which clears the time
 * and stops the tweens. Until then isPlayGuidAnimation_ keeps OnFrame from counting on or starting
 * a second guide.
 */
#include "play/guides/guide_controller.h"

#include <algorithm>
#include <cmath>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "foundation/helpers/list_extend.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/guides/guide_consts.h"
#include "play/props/ui_props_item.h"
#include "play/views/product_view.h"
#include "puzzle/model/game.h"

namespace play {
namespace {

namespace tween = engine::tween;
using puzzle::Product;
using puzzle::ProductList;

// Margin for telling a bobbing product from one that has been moved away. With a bob of 1 unit, a
// product more than 1.1 from its rest depth is left alone.
constexpr float kBobSlack = 0.1f;

// Read on each use: the configuration may be loaded again while the HUD lives.
const GuideConst& Settings() { return data::ConfigManager::GetConfigOrEmpty<GuideConst>(); }

}  // namespace

void GuideController::OnStarted() {
  subscriber_.Subscribe<puzzle::Collector::ProductsMergeEvent>(this, &GuideController::Reset);
  subscriber_.Subscribe<GameLoadedEvent>(this, &GuideController::Reset);
  subscriber_.Subscribe<GameLoseEvent>(this, &GuideController::Reset);
}

void GuideController::OnFrame() {
  const GameManager& manager = GameManager::Instance();
  // Time spent paused is not counted, but what was counted before the pause is kept.
  if (isPlayGuidAnimation_ || !manager.Playing() || manager.Pausing() || !GuidOpen()) return;
  notValidOperationTime_ += static_cast<float>(Owner().Time().deltaTime);
  if (notValidOperationTime_ > Settings().ShowGuideTipIntervalTime) ShowGuide();
}

// With a tip level of 5, a player who has passed level 4 still gets the guide and one who has
// passed level 5 does not.
bool GuideController::GuidOpen() { return data::DB::User().MaxPassedLevel() < Settings().ShowGuideTipLevel; }

ProductList GuideController::CanMergeProducts() {
  ProductList front;
  GameManager::Instance().Game()->Level().AppendFrontProducts(front);
  std::vector<ProductList> kinds;
  for (Product* product : front) {
    // Front products with the IDs 3, 7, 3, 3, 7 give the groups 3, 3, 3 and 7, 7, of which only
    // the first is large enough to stay. A group is created together with its first product, so
    // group[0] exists.
    const auto kind = std::ranges::find(kinds, product->ID(), [](const ProductList& group) { return group[0]->ID(); });
    (kind != kinds.end() ? *kind : kinds.emplace_back()).push_back(product);
  }
  std::erase_if(kinds, [](const ProductList& group) { return group.size() < puzzle::kGroupSize; });
  // The kind that SortR puts first is the one shown.
  foundation::ListExtend::SortR(kinds);
  return kinds.empty() ? ProductList() : kinds.front();
}

void GuideController::ShowGuide() {
  // Set even if nothing turns out to be shown, so the search is not repeated each frame before the
  // next Reset.
  isPlayGuidAnimation_ = true;
  StopAnimations();
  for (Product* product : CanMergeProducts()) Bob(product);
  // Bob fills products_, so an empty list means that no kind could be merged.
  if (!products_.empty() || !hintPropItem_->IsUnlock()) return;
  hintIconTween_ =
      tween::Scale(hintIconNode_, Settings().ShowGuideAnimationScale, Settings().ShowGuideAnimationScaleTime)
          .SetLoops(-1, engine::LoopType::Yoyo);
}

void GuideController::Bob(Product* product) {
  // Remembered before the node is checked, so StopAnimations also resets the state of a product
  // that has no node to move.
  products_.emplace_back(product);
  const ProductView* view = ProductView::GetProductView(product);
  engine::SceneObject* node = view->Node();
  if (!node) return;
  // Measured from its place on the shelf, as the player may be holding it just now.
  const float rest = node->Parent()->GetTransform().TransformPoint(view->GetProductLocalPosition(true)).z;
  const float depth = Settings().ShowGuideAnimationMoveZ;
  // Writes only the depth and reads the position anew on each step, which leaves x and y to
  // whatever else moves the node.
  const auto move = [node, rest, depth](float z) {
    glm::vec3 position = node->GetTransform().WorldPosition();
    // Goods in the player's hand are far from their place; the guide must not pull them back into the shelves.
    if (std::abs(position.z - rest) > std::abs(depth) + kBobSlack) return;
    position.z = z;
    node->GetTransform().SetWorldPosition(position);
  };
  productsTween_.push_back(tween::Value(rest, rest + depth, Settings().ShowGuideAnimationMoveTime, move)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .SetTarget(node));
}

void GuideController::StopAnimations() {
  for (const engine::Tween& bobbing : std::exchange(productsTween_, {})) bobbing.Kill();
  // Products may have been collected or have lost their view since the guide began; only the
  // others are set back to Front.
  for (const auto& product : std::exchange(products_, {}))
    if (product && !product->Collected() && ProductView::HasProductView(product.Get()))
      ProductView::GetProductView(product.Get())->SetState(ProductView::State::Front);
  hintIconTween_.Kill();
  // The pulse can be cut off at a scale between its two ends, so the icon is put back by hand.
  hintIconNode_->GetTransform().SetLocalScale(glm::vec3(1));
}

void GuideController::Reset() {
  notValidOperationTime_ = 0;
  isPlayGuidAnimation_ = false;
  StopAnimations();
}

}  // namespace play
