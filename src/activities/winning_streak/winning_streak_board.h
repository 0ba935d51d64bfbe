#pragma once
// The medal ranking's list: a cell per place with its chest, the recycling list of cells, and the reward tip.
#include <vector>

#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace activities {

class WinningStreakRankCellItem final : public engine::Component {
 public:
  static constexpr float kHeight = 96;

  float _height = kHeight;
  engine::Handle<engine::Text> _rankingTex, _nameTex, _medalCountTex;
  engine::Handle<engine::Image> _rankingIconImg;
  engine::Handle<engine::SkeletonFigure> _skeletonGraphic;
  engine::Handle<shell::MButton> _showRewardsButton;
  const WinningStreakRankingReward* _config = nullptr;

  static WinningStreakRankCellItem* Build(shell::kit::Parent parent, const shell::kit::Place& place, bool own);

  void InitData(const RankingData& data);
  void ShowRewards();
  float Height() const { return _height; }
  const RankingData& Data() const { return data_; }

 private:
  RankingData data_;
};

class WinningStreakRankScrollView final : public engine::Component {
 public:
  explicit WinningStreakRankScrollView(engine::RecyclingList* list) : _list(list) {}
  static WinningStreakRankScrollView* Build(shell::kit::Parent parent, const shell::kit::Place& place);

  std::vector<RankingData> _rankingsData;

  void RefreshItems(std::vector<RankingData> list);
  engine::RecyclingList* List() const { return _list.Get(); }
  // The cell shown for item `index`, or null while it is out of view.
  WinningStreakRankCellItem* CellAt(int index) const;

 private:
  engine::Handle<engine::RecyclingList> _list;
};

class WinningStreakRankRewardTip final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "WinningStreakRankRewardTip";
  using DialogBase::DialogBase;
  engine::Handle<engine::SceneObject> itemParentTran, itemObj, nodeTran;
  engine::Handle<shell::MButton> closeBtn;

  // On the tip layer at `target`; null without the template.
  static WinningStreakRankRewardTip* Create(engine::SceneObject& target, const data::IntMap& reward);
  void ShowReward(engine::SceneObject& target, const data::IntMap& reward);
};

void RegisterWinningStreakBoardTemplates();

}  // namespace activities
