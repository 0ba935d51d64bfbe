/*
 * Declares the pages and dialogs of a team member and how they are tied together. MyTeam opens
 * MyTeamInfoDialog, which can leave the team or open ModifyTeamDialog; results travel back through
 * the callbacks each opener sets. TeamJoinRequest lists applications, and its rows report a
 * decision through their own callback. The public handles are filled by the template builders, so
 * the methods test most of them before use.
 */
#pragma once
// A member's pages: the team with its members, the info and modify dialogs, and the leader's join requests.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/http/server_data_root.h"
#include "online/team/team_records.h"
#include "online/team_screens/row_list.h"
#include "online/team_screens/team_common.h"
#include "online/team_screens/team_forms.h"
#include "online/team_screens/team_lists.h"
#include "shell/ui/dialog_show.h"
#include "shell/ui/tips/mask_ctl.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

void RegisterMyTeamTemplates();

class MyTeam final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/MyTeam";

  // Takes the list at creation because the row adapter is installed in the constructor.
  explicit MyTeam(engine::RecyclingList* list);

  engine::Handle<engine::SceneObject> teamObj;
  engine::Handle<engine::Image> teamIcon;
  engine::Handle<engine::Text> teamName, memberCount;
  engine::Handle<shell::MButton> BtnInfo;
  team::RowList<MyTeamMemberItem, MemberInfo> pScroll;
  team::LoopTimer delaySeq;
  // True while the members are being loaded for the player, false for a poll; it decides whether a
  // failure is shown.
  bool isDirectCall = false;
  // Run after the player has left the team, when the cached team is already empty.
  Callback onLevelCallback;

  void OnCreated() override;
  void OnDestroyed() override;
  // Drops each subscription of this page; OnDestroyed calls it too.
  void RemoveHandlers();
  void Show();
  void RefreshTeamUI();
  void OpenInfo(shell::MButton* = nullptr);

 private:
  void AskMyTeam();
  void AskMembers(bool withMask);
  void OnMyTeam(const ServerDataRoot<TeamInfo>& reply);
  void OnMembers(const ServerDataListRoot<MemberInfo>& reply);
  void ResetList();
};

class MyTeamInfoDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/MyTeamInfoDialog";
  using DialogShow::DialogShow;

  engine::Handle<TeamBaseInfoUI> baseInfoUI;
  engine::Handle<TeamDataInfoUI> dataInfoUI;
  engine::Handle<shell::MButton> leaveBtn, updateBtn;
  engine::Handle<shell::MaskCtl> maskCtl;
  // onUpdateCallback is not run here but handed on to ModifyTeamDialog as its onSaveCallback.
  // onLevelCallback runs on a successful leave.
  Callback onUpdateCallback, onLevelCallback;

  void OnCreated() override;
  void OnDestroyed() override;
  void Show();
  void Leave(shell::MButton* = nullptr);
  void Update(shell::MButton* = nullptr);

 private:
  void OnLeave(const ServerDataRootBase& reply);
};

class ModifyTeamDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/ModifyTeamDialog";
  using DialogShow::DialogShow;

  engine::Handle<TeamBaseInfoUI> baseInfoUI;
  engine::Handle<TeamLimitInfoUI> limitInfoUI;
  engine::Handle<shell::MButton> saveBtn;
  engine::Handle<shell::MaskCtl> maskCtl;
  // Runs after a successful save and before the dialog closes.
  Callback onSaveCallback;

  void OnCreated() override;
  void OnDestroyed() override;
  void Show(Callback onSave);
  void Save(shell::MButton* = nullptr);

 private:
  void OnSave(const ServerDataRoot<TeamInfo>& reply);
};

class TeamJoinRequestItem final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamJoinRequestItem";
  static constexpr float kHeight = 110;

  engine::Handle<engine::Text> TextName;
  engine::Handle<shell::MButton> BtnYes, BtnNo;
  // Empty until the first InitData, which is how Decide recognises an unbound row.
  std::optional<ApplyJoinTeamInfo> applyJoinTeamInfo;
  // Receives the decision, true for agree, and the GUID of the application.
  std::function<void(bool, const std::string&)> cback;

  void InitData(const ApplyJoinTeamInfo& info);
  void Decide(bool agree);
};

class TeamJoinRequest final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamJoinRequest";

  explicit TeamJoinRequest(engine::RecyclingList* list);

  team::RowList<TeamJoinRequestItem, ApplyJoinTeamInfo> pScroll;
  // Asks for the applications again at intervals; paused from a decision until its outcome is
  // known.
  team::LoopTimer delaySeq;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void RemoveHandlers();
  void Decide(bool agree, const std::string& id);

 private:
  void OnApplies(const ServerDataListRoot<ApplyJoinTeamInfo>& reply);
  void OnDecision(const ServerDataRootBase& reply);
};

}  // namespace online::TradeUnion
