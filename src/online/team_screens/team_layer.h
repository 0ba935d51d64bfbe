#pragma once
// The team tab: unlock check, guest sign-in, name, the player's team, then one of six pages. Polls the team.
#include <optional>

#include "data/sync/guest_login_state.h"
#include "engine/component.h"
#include "foundation/http/server_data_root.h"
#include "online/login/guest_login_control.h"
#include "online/team/team_records.h"
#include "online/team_screens/team_common.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

class TeamList;
class TeamCreate;
class TeamSearch;
class MyTeam;
class TeamJoinRequest;
class TeamBoard;

void RegisterTeamTemplates();

class TeamLayer final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/TradeUnion/TeamLayer";
  static constexpr double kPollSeconds = 10;

  struct Parts {
    engine::Handle<engine::SceneObject> tfLayerRoot, unlockTipObj;
    engine::Handle<GuestLoginControl> loginControl;
    engine::Handle<shell::MButton> teamsBtn, createTeamBtn, searchBtn, myTeamBtn, joinRequestBtn, boardBtn;
  };

  explicit TeamLayer(Parts parts) : parts_(std::move(parts)) {}
  const Parts& Nodes() const { return parts_; }

  engine::Handle<engine::SceneObject> lastPage;
  engine::Handle<shell::MButton> lastBtn;
  team::LoopTimer delaySeq;
  engine::Handle<TeamList> teamList;
  engine::Handle<TeamCreate> teamCreate;
  engine::Handle<TeamSearch> teamSearch;
  engine::Handle<MyTeam> myTeam;
  engine::Handle<TeamJoinRequest> teamJoinRequest;
  engine::Handle<TeamBoard> teamBoard;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  // The page buttons' presses.
  void ShowTeams(bool isWait);
  void ShowCreate();
  void ShowSearch();
  void ShowMyTeam();
  void ShowJoinRequests();
  void ShowBoard(bool isWait);
  // Restarts a playing poll and asks at once.
  void ImmediatePoll();
  void _ShowBtns(bool isJoined, bool isLeader);

 private:
  bool Locked() const;
  void OnLogin(data::GuestLoginState state);
  void AskMyTeam();
  void OnMyTeam(const foundation::ServerDataRoot<TeamInfo>& reply);
  void OnMembers(const foundation::ServerDataListRoot<MemberInfo>& reply);
  void OnPoll(const foundation::ServerDataRoot<TeamInfo>& reply);
  void OnPollMembers(const foundation::ServerDataListRoot<MemberInfo>& reply);
  // The buttons follow a lead that passed to the player, or away.
  void FollowLeadership();
  void OnChangeModule();
  void RemoveOwnHandlers();
  void RemovePageHandlers();
  void Failed();
  engine::SceneObject* _Execute(shell::MButton* btn);

  Parts parts_;
  std::optional<bool> shownLeader_;  // what the buttons of a member show; nothing without a team
};

}  // namespace online::TradeUnion
