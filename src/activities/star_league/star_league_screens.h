#pragma once
// The star league's home entrance, join box, league dialog with the board, ending box and rank-change box.
#include <optional>
#include <vector>

#include "activities/star_league/star_activity_player_info.h"
#include "activities/star_league/star_league_board.h"
#include "activities/star_league/star_rank_info.h"
#include "engine/component.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace activities {

// The entrance: place and countdown; it hides itself when the countdown runs out.
class StarActivityButton final : public engine::Component {
 public:
  static constexpr const char* kUpdateRankMessage = "UpdateMyStarActivityRank";

  StarActivityButton(engine::Text* time, engine::Text* place) : _timeText(time), _playerLevel(place) {}
  void OnCreated() override;
  void OnDestroyed() override;
  // On each home visit; whether the entrance shows.
  bool Refresh();
  void UpdateRankInfo();
  void OnFrame() override;
  void ClickOpen();

  float RemainingTime() const { return _remainingTime; }

 private:
  engine::Handle<engine::Text> _timeText;
  engine::Handle<engine::Text> _playerLevel;
  float _remainingTime = 0;
};

// Shared by the dialogs: the rank view, the player's row and the board.
class StarLeagueBoxBase : public shell::DialogBase {
 public:
  using DialogBase::DialogBase;
  engine::Handle<StarRankScrollView> board;
  engine::Handle<engine::Text> timeText, rankText;
  engine::Handle<StarRankItemInfo> mine;
  engine::Handle<StarRankInfo> _starRankInfo;

 protected:
  void FillMine(const std::optional<StarActivityPlayerInfo>& row);
};

class StarActivityActivationBox final : public StarLeagueBoxBase {
 public:
  using StarLeagueBoxBase::StarLeagueBoxBase;
  void OnCreated() override;
  void OnStarted() override;
  void ClickJoin();
  void ClickClose();
};

class StarActivityDialog final : public StarLeagueBoxBase {
 public:
  static constexpr const char* kDescriptionPath = "Prefabs/UI/Activity/StarActivity/StarActivityDescriptionBox";
  using StarLeagueBoxBase::StarLeagueBoxBase;
  engine::Handle<shell::MButton> _activityDescriptionButton;
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;
  float RemainingTime() const { return _remainingTime; }

 private:
  float _remainingTime = 0;
};

// What promotes, demotes and keeps a rank.
class StarActivityDescriptionBox final : public shell::DialogBase {
 public:
  using DialogBase::DialogBase;
  engine::Handle<engine::Text> _text1, _text2, _text3;
  void OnStarted() override;
};

class StarActivityEndingBox final : public StarLeagueBoxBase {
 public:
  using StarLeagueBoxBase::StarLeagueBoxBase;
  engine::Handle<shell::MButton> getRewards;
  engine::Handle<shell::MButton> buttonOk;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void GetRewards();
  void ShowRankChangeInfo();

 private:
  void CheckHasRankChange();

  std::optional<StarActivityPlayerInfo> _myRankInfo;
  int _oldBigRank = 1;
  int _oldSmallRank = 1;
};

class StarActivityRankChangeBox final : public shell::DialogBase {
 public:
  static constexpr float kChangeDelay = 0.5f, kCloseDelay = 1;
  using DialogBase::DialogBase;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::SceneObject> _levelUp;
  engine::Handle<StarRankInfo> _starRankInfo;
  engine::Handle<shell::MButton> _close;
  void InitData(int oldBigRank, int oldSmallRank);
  void ChangeRank();

 private:
  int _oldBigRank = 1;
  int _oldSmallRank = 1;
};

// Registers the templates, the home slot, the pop-up step and the openers of the queued boxes.
void InstallStarLeagueScreens();

}  // namespace activities
