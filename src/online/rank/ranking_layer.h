#pragma once
// The ranking tab of the home screen: the all-time and the month star boards in one recycling list, 20 rows a page as
// the player scrolls, the player's own row pinned below, and a name prompt on the first visit.
#include <memory>
#include <vector>

#include "data/sync/guest_login_state.h"
#include "engine/component.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "online/rank/ranking_boards.h"
#include "shell/widgets/m_button.h"

namespace online {

void RegisterRankingTemplates();

class RankingRootControl final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Ranking/RankingLayer";
  static constexpr float kRowHeight = 96;

  struct Parts {
    engine::Handle<shell::MButton> allToggle, monthToggle;
    engine::Handle<engine::RecyclingList> pScroll;
    engine::Handle<engine::SceneObject> contentObject, pUserItem, networkTips, mask;
  };

  explicit RankingRootControl(Parts parts) : parts_(std::move(parts)) {}

  StarRankingControl pRControlStarCtrl;
  MonthRankingControl pRControlStarMonthCtrl;

  void OnToggleAllPersonalRank(shell::MButton* = nullptr);
  void OnToggleMonthPersonalRank(shell::MButton* = nullptr);
  void OnGuestLogin(data::GuestLoginState state);
  RankingControlBase& Showing() { return *showing_; }

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void Show(RankingControlBase& board, shell::MButton* toggle);
  void LoadCallback(bool succeeded, engine::WebRequestState state, bool isInit);
  void RefreshContent();
  void ClearAllEvent();
  void OnScroll(glm::vec2 position);
  void BindRow(engine::SceneObject& row, int index);

  Parts parts_;
  RankingControlBase* showing_ = &pRControlStarCtrl;
  bool scrollToTop_ = true;  // the next refresh is the first of a load
};

// Fills a row: place text ("1000+" past the board's limit), the place picture of the first three, name, stars.
void FillRankingRow(engine::SceneObject& row, const RankingData& data);

}  // namespace online
