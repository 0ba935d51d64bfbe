/*
 * Declares components whose handles are filled by the template builders in the .cpp, so a handle
 * may be empty and is tested before use in most places. Rows keep their own copy of the record
 * they show, which is what a later press acts on. The two pages share TeamListView for their rows
 * and differ in how they fetch teams, while both pass a finished join outwards through
 * onJoinSuccess.
 */
#pragma once
// The pages of a player without a team: the team list and the search, their rows, the join dialog with its
// member list, the member row, and the leader's member-removal pop-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/http/server_data_root.h"
#include "online/team/team_records.h"
#include "online/team_screens/row_list.h"
#include "online/team_screens/team_forms.h"
#include "shell/ui/dialog_show.h"
#include "shell/ui/layer_content.h"
#include "shell/ui/tips/mask_ctl.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

using Callback = std::function<void()>;
using foundation::ServerDataListRoot;
using foundation::ServerDataRoot;
using foundation::ServerDataRootBase;

void RegisterTeamListTemplates();

// One member's row, filled by InitData; the list position decides between trophy and number.
class MyTeamMemberItem final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/MyTeamMemberItem";
  static constexpr float kHeight = 110;

  engine::Handle<engine::Image> itemBg, imageIndex, _helpBg, _levelBg;
  engine::Handle<engine::Text> textIndex, textName, textLeader, _textHelp, textHelpCnt, _textLevel, textLevelCnt;
  // Read by fixed position: backgrounds hold other then own, and the text list holds five entries.
  std::vector<engine::Color> itemBgs, _itemTextBgs, _textColors;  // the row pictures are tints of one skin
  std::vector<engine::Color> indexIcons;
  int index = 0;
  // A copy, so OnClick names the member last shown in this row.
  MemberInfo memberInfo;

  void InitData(int rowIndex, const MemberInfo& member);
  void OnClick(shell::MButton* = nullptr);
};

// "Player" and the id's first 8 characters for a member without a name.
std::string MemberName(const MemberInfo& member);

class TeamItem final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamItem";
  static constexpr float kHeight = 130;

  engine::Handle<engine::Image> iconImg;
  engine::Handle<engine::Text> nameTex, membersTex, textJoinBtn;
  engine::Handle<shell::MButton> joinBtn;
  // Replaced each time the row is filled; called only after a join that took effect at once.
  Callback onJoinSuccess;
  TeamInfo teamInfo;
  // True when the team has room and the player has none; passed to the dialog.
  bool isShowJoinBtn = false;

  void Init(bool isJoined, const TeamInfo& info);
  void OpenJoinDialog(shell::MButton* = nullptr);
};

// The list of the team list and of the search.
class TeamListView {
 public:
  // Call once before Show, and do not move the view afterwards, since the row callbacks point to
  // it.
  void Setup(engine::RecyclingList* list);
  void Show(std::vector<TeamInfo> teams, bool joined);

  // Whether the player already has a team, as of the last Show; rows read it while being filled.
  bool isJoined = false;
  Callback onJoinSuccess;
  team::RowList<TeamItem, TeamInfo> rows;
};

// Asks for teams on Show and fills its rows when the reply event arrives.
class TeamList final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamList";

  explicit TeamList(engine::RecyclingList* list) { pScroll.Setup(list); }

  TeamListView pScroll;
  Callback onJoinSuccess;

  void OnCreated() override;
  void OnDestroyed() override { RemoveHandlers(); }
  // Drops all dispatcher handlers of this page; replies that arrive later no longer reach it.
  void RemoveHandlers();
  void Show(bool isWait);

 private:
  void OnTeams(const ServerDataListRoot<TeamInfo>& reply);
};

// Sends a request only on a press of the search button; Show just empties the input.
class TeamSearch final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamSearch";

  explicit TeamSearch(engine::RecyclingList* list) { pScroll.Setup(list); }

  engine::Handle<engine::Text> textTip;
  engine::Handle<engine::InputField> inputName;
  engine::Handle<shell::MButton> searchBtn;
  TeamListView pScroll;
  Callback onJoinSuccess;

  void OnCreated() override;
  void OnDestroyed() override { RemoveHandlers(); }
  void RemoveHandlers();
  void Show();
  void Search(shell::MButton* = nullptr);

 private:
  void OnSearch(const ServerDataListRoot<TeamInfo>& reply);
};

// Shows one team with its members and statistics, and sends the join. It closes itself on success
// and stays open on a refusal.
class TeamJoinDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamJoinDialog";
  using DialogShow::DialogShow;

  engine::Handle<TeamBaseInfoUI> baseInfoUI;
  engine::Handle<TeamDataInfoUI> dataInfoUI;
  engine::Handle<shell::MButton> joinBtn;
  // The dialog's own waiting mask, used for both the member request and the join.
  engine::Handle<shell::MaskCtl> maskCtl;
  team::RowList<MyTeamMemberItem, MemberInfo> pScroll;
  TeamInfo teamInfo;
  // Not called when the join only leaves a request with the team.
  Callback onJoinSuccess;

  void OnCreated() override;
  void OnDestroyed() override;
  void Show(const TeamInfo& info, bool isShowJoinBtn);
  void Join(shell::MButton* = nullptr);

 private:
  void OnMembers(const ServerDataListRoot<MemberInfo>& reply);
  void OnJoin(const ServerDataRootBase& reply);
};

// A bubble under the pressed row, then a yes/no question, then the request; it closes itself on
// "no" and after the reply.
class TeamMemberKick final : public shell::LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamMemberKick";

  engine::Handle<engine::SceneObject> ImaggeBg;
  // Kept from Show until the question is answered, since the request needs both.
  std::string userId, userName;

  void OnCreated() override;
  void OnDestroyed() override;
  void Show(const std::string& id, const std::string& name, engine::SceneObject* tf);
  void OnClickKick(shell::MButton* = nullptr);

 private:
  void OnKick(const ServerDataRootBase& reply);
};

}  // namespace online::TradeUnion
