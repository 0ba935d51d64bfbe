#pragma once
// The league board: its rows, the promotion and demotion separators, and the recycling list that shows them.
#include <vector>

#include "activities/star_league/star_activity_player_info.h"
#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/widgets/m_button.h"

namespace economy {
class PropItem;
}

namespace activities {

class StarActivityItemInBoard : public engine::Component {
 public:
  StarActivityPlayerInfo BoardListInfo;
  ScrollType infoType = ScrollType::Item;
  float height = -1;

  virtual void Init(const StarActivityPlayerInfo& row) {
    BoardListInfo = row;
    infoType = row.Type;
  }
};

class StarRankItemInfo final : public StarActivityItemInBoard {
 public:
  static constexpr float kHeight = 96;

  engine::Handle<engine::Image> _rankImage, _backGround, _rewardBoxIcon;
  engine::Handle<engine::Text> _rankLevel, _name, _starCount;
  engine::Handle<economy::PropItem> _propItem;
  engine::Handle<shell::MButton> _rewardBox;

  // The player's row, or another's, under `parent`.
  static StarRankItemInfo* Build(shell::kit::Parent parent, const shell::kit::Place& place);

  void Init(const StarActivityPlayerInfo& row) override;
  void ShowRewardInfo();
};

class StarRankUpItem final : public StarActivityItemInBoard {};
class StarRankLowerItem final : public StarActivityItemInBoard {};

// The separator of `type` (UpTip or LowerTip).
StarActivityItemInBoard* BuildStarRankSeparator(shell::kit::Parent parent, ScrollType type, float width);

class StarRankScrollView final : public engine::Component {
 public:
  static constexpr float kSeparatorHeight = 56;

  explicit StarRankScrollView(engine::RecyclingList* list) : _list(list) {}
  // A viewport with the list under `parent`.
  static StarRankScrollView* Build(shell::kit::Parent parent, const shell::kit::Place& place);

  std::vector<StarActivityPlayerInfo> _starRankInfoList;
  int itemIndex = 0;

  void OnStarted() override;
  void UpdateItemList();
  engine::RecyclingList* List() const { return _list.Get(); }
  // The row shown for item `index`, or null while it is out of view.
  StarActivityItemInBoard* ItemAt(int index) const;

 private:
  engine::Handle<engine::RecyclingList> _list;
};

}  // namespace activities
