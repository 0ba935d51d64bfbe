/*
 * Keeps one segment object per stage and the index of the current one, which is -1 until the first
 * ResetStageProgress. Stage changes go through ResetCurrenProgressUI, which shrinks the segment
 * left behind and widens the new one, while UpdateProductProgress writes the count and the fill of
 * the current segment. The text is not a child of any segment, so it is moved every late frame to
 * follow the one that is current.
 */
#include "play/hud/game_stage_progress.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/text/format.h"
#include "puzzle/model/game.h"

namespace play {
namespace {

namespace tween = engine::tween;

constexpr double kTweenTime = 0.5;

}  // namespace

void GameStageProgress::ResetStageProgress(const puzzle::Game& game) {
  for (engine::SceneObject* segment : segments_) Owner().DestroyImmediate(segment);
  segments_.clear();
  // With no current segment, the call to ResetCurrenProgressUI below skips its passed branch,
  // which would otherwise index the emptied list.
  current_ = -1;
  parts_.stagePassFigure->Object().SetActive(false);

  const std::size_t stages = game.StageInfos().size();
  // With three styles, two stages take index 1 and five stages take index 2, the last. Both counts
  // must be at least 1, as the subtraction is unsigned.
  const Style& style = parts_.styles[std::min(stages, parts_.styles.size()) - 1];
  currentWidth_ = style.width;
  for (std::size_t i = 0; i < stages; ++i) {
    engine::SceneObject* segment = segments_.emplace_back(parts_.segment.Instantiate(parts_.segmentRoot));
    segment->SetName("Stage" + std::to_string(i));
    segment->MakeRect().SetSizeDelta(glm::vec2(parts_.defaultWidth));
    engine::Image* progress = ProgressImage(static_cast<int>(i));
    progress->SetSprite(style.sprite);
    progress->SetFillAmount(0);
  }
  ResetCurrenProgressUI(0);
  UpdateProductProgress(game, false);
}

void GameStageProgress::ResetCurrenProgressUI(int index) {
  if (current_ >= 0 && current_ != index) {
    engine::Log::Info("ResetCurrenProgressUI  completeStageProgress");
    engine::SceneObject* passed = segments_[current_];
    // The segment may still be widening from its own start; that tween would pull against the
    // shrinking one.
    tween::Kill(passed);
    tween::SizeDelta(passed, glm::vec2(parts_.defaultWidth), kTweenTime).OnComplete([passed] {
      passed->Find(kProgressImage)->SetActive(false);
      passed->Find(kCompleteImage)->SetActive(true);
    });
  }
  engine::Log::Info("ResetCurrenProgressUI  nowStageProgressRT");
  current_ = index;
  tween::SizeDelta(segments_[index], {currentWidth_, parts_.defaultWidth}, kTweenTime);
  ProgressImage(index)->Object().SetActive(true);
}

void GameStageProgress::UpdateProductProgress(const puzzle::Game& game, bool animate) {
  if (current_ < 0) return;
  parts_.text->SetText(foundation::Format("{0}/{1}", game.CompleteProductCount(), game.CurrentStageMaxProductCount()));
  // A fill still running would overwrite the value set below.
  fillTween_.Kill();
  if (animate) {
    fillTween_ = tween::FillAmount(ProgressImage(current_), game.GetGameCompleteProgress(), kTweenTime);
  } else {
    ProgressImage(current_)->SetFillAmount(game.GetGameCompleteProgress());
  }
}

void GameStageProgress::OnLevelStagePass(const puzzle::Game& game, int currentStage) {
  // currentStage is the stage being entered: with three segments, 1 plays "next" and 2 plays
  // "final", while 3 is ignored.
  if (current_ < 0 || currentStage >= std::ssize(segments_)) return;
  const char* animation = currentStage + 1 == std::ssize(segments_) ? "final" : "next";
  engine::SkeletonFigure* figure = parts_.stagePassFigure;
  // Must come before ResetCurrenProgressUI, while current_ still names the passed segment. The
  // tween is not stored in fillTween_, so the UpdateProductProgress below stops only the older
  // fill and lets this one finish.
  tween::FillAmount(ProgressImage(current_), 1, kTweenTime).OnComplete([figure, animation] {
    figure->Object().SetActive(true);
    figure->SetAnimation(0, animation, false, [figure] { figure->Object().SetActive(false); });
  });
  ResetCurrenProgressUI(currentStage);
  UpdateProductProgress(game, false);
}

// The count rides on the current segment.
void GameStageProgress::OnLateFrame() {
  if (current_ < 0) return;
  parts_.text->Object().GetTransform().SetWorldPosition(segments_[current_]->GetTransform().WorldPosition());
}

// Expects a valid index and a segment with a child of that name; neither is checked.
engine::Image* GameStageProgress::ProgressImage(int index) const {
  return segments_[index]->Find(kProgressImage)->GetComponent<engine::Image>();
}

void StageProgressComplete::OnStageProgressLight() {
  // A segment without an animator is allowed and just shows no flash.
  if (!animator_) return;
  animator_->Object().SetActive(true);
  animator_->Play("Show");
}

}  // namespace play
