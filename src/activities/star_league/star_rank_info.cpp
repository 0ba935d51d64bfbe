/*
 * Shows a league rank as a medal above a row of stars, where filled stars lie over empty slots and
 * are switched on or off. A spare star plays the gain: it drops onto the place of the newest star,
 * then hands over to the filled star there. The animations read the small rank from the league
 * manager when they start, so the manager must already hold the new rank by then.
 */
#include "activities/star_league/star_rank_info.h"

#include <string>

#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_sprites.h"
#include "engine/tween/tweens.h"
#include "foundation/text/format.h"

namespace activities {
namespace {

namespace kit = shell::kit;
namespace tween = engine::tween;

constexpr float kStarSize = 56;
constexpr float kStarGap = 64;

}  // namespace

StarRankInfo* StarRankInfo::Build(kit::Parent parent, const kit::Place& place) {
  engine::SceneObject* root = kit::Node(parent, "StarRankInfo", place);
  // The medal takes the height the star row leaves. With a height of 256 it is 200 high and
  // centred 28 above the middle, so it spans -72 to 128, and the stars fill the strip below.
  const float medal = place.height - kStarSize;
  auto* info = root->AddComponent<StarRankInfo>();
  info->_bigRankIcon = kit::Picture(root, "BigRank", StarLeagueSprite("StarMedal1"), {0, kStarSize / 2, medal, medal});
  for (int i = 0; i < kStars; ++i) {
    // Centres the row around x = 0: the three stars stand at -64, 0 and 64.
    const float x = kStarGap * (static_cast<float>(i) - (kStars - 1) / 2.f);
    kit::Picture(root, "StarSlot" + std::to_string(i), kit::Icon::StarEmpty,
                 {x, kStarSize / 2, kStarSize, kStarSize, kit::Alignment::Bottom});
    info->_stars.emplace_back(&kit::Picture(root, "Star" + std::to_string(i), kit::Icon::Star,
                                            {x, kStarSize / 2, kStarSize, kStarSize, kit::Alignment::Bottom})
                                   ->Object());
  }
  // The spare star shares the parent, size and alignment of the row, so copying a star's local
  // position puts it exactly over that star.
  info->_skeletonData = &kit::Picture(root, "GainedStar", kit::Icon::Star,
                                      {0, kStarSize / 2, kStarSize, kStarSize, kit::Alignment::Bottom})
                             ->Object();
  info->_skeletonData->SetActive(false);
  return info;
}

void StarRankInfo::SetInfo(bool showAddAnimation) {
  const StarActivityManager& league = StarActivityManager::Instance();
  const int small = league.SmallRankLevel();
  // With the animation the newest star is held back: at small rank 2 one star is lit here, and the
  // drop lights the second.
  Show(league.BigRankLevel(), showAddAnimation ? small - 1 : small);
  if (showAddAnimation) PlayAddStarAnimation();
}

void StarRankInfo::SetInfo(int oldBigRank, int oldSmallRank) { Show(oldBigRank, oldSmallRank); }

void StarRankInfo::Show(int bigRank, int shownStars) {
  shownBigRank_ = bigRank;
  // A rank without a medal sprite leaves the previous picture in place, though shownBigRank_ still
  // takes the new value.
  if (_bigRankIcon)
    if (engine::SpritePtr sprite = StarLeagueSprite(foundation::Format("StarMedal{0}", bigRank)))
      _bigRankIcon->SetSprite(sprite);
  for (std::size_t i = 0; i < _stars.size(); ++i)
    if (_stars[i]) _stars[i]->SetActive(static_cast<int>(i) < shownStars);
}

void StarRankInfo::PlayAddStarAnimation() {
  const int small = StarActivityManager::Instance().SmallRankLevel();
  const int index = small - 1;
  // Small rank 0 or one above the row's length has no star to gain, so nothing is played.
  if (!_skeletonData || index < 0 || index >= static_cast<int>(_stars.size()) || !_stars[index]) return;
  // Ends a drop still running for this view, so that two tweens never scale the spare star at
  // once.
  tween::Kill(this);
  engine::SceneObject* star = _skeletonData.Get();
  star->SetActive(true);
  star->GetTransform().SetLocalPosition(_stars[index]->GetTransform().LocalPosition());
  // The star drops in large and settles into its place, which then keeps it.
  star->GetTransform().SetLocalScale(glm::vec3(2.5f, 2.5f, 1));
  tween::Scale(star, 1, kGainSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(this)
      .OnComplete([self = engine::Handle<StarRankInfo>(this), index] {
        // The handle turns the completion into a no-op if the view has gone in the meantime.
        if (!self) return;
        if (self->_stars[index]) self->_stars[index]->SetActive(true);
        if (self->_skeletonData) self->_skeletonData->SetActive(false);
      });
}

void StarRankInfo::PlayReduceStarAnimation() {
  const int small = StarActivityManager::Instance().SmallRankLevel();
  // Nothing is tweened here: the row jumps to the current small rank, and the medal is left alone.
  for (std::size_t i = 0; i < _stars.size(); ++i)
    if (_stars[i]) _stars[i]->SetActive(static_cast<int>(i) < small);
}

int StarRankInfo::ShownStars() const {
  int shown = 0;
  // The spare star is not in _stars, so during a drop the count is still one short.
  for (const auto& star : _stars) shown += star && star->ActiveSelf();
  return shown;
}

void StarRankInfo::OnDestroyed() { tween::Kill(this); }

}  // namespace activities
