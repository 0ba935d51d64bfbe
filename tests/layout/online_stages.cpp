/*
 * Builds the stages of the login, notice, ranking-name and team-join dialogs. Each is opened from
 * the home screen and filled with long texts and large numbers where it takes any. Dialogs that
 * need no data go through Opened; the others have a lambda that creates the dialog, fills it and
 * answers its node, or null when it could not be created.
 */
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "layout/player_at_limits.h"
#include "layout/screen_stages.h"
#include "online/login/login_dialogs.h"
#include "online/notice/notice_dialog.h"
#include "online/rank/rank_name_dialog.h"
#include "online/team_screens/team_lists.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"
#include "support/web_wait.h"

namespace layout {
namespace {

using data::DB;
using engine::SceneObject;
using shell::SceneMgr;

SceneObject* Popup() { return ContentOf(shell::LayerEnum::Popup); }

// A notice as long as the service's notices run: a few paragraphs.
constexpr const char* kNotice =
    "Dear players,\n\nThe spring update brings new goods, a longer road to riches and a weekend league with twice "
    "the rewards. Levels 200 to 260 are open now.\n\nThe service will be down for maintenance on Tuesday from 02:00 "
    "to 04:00 (UTC). As a thank-you for your patience every player receives 500 gold and two hints once it is back."
    "\n\nHave fun sorting!";

// A long name of the kind players choose.
constexpr const char* kLongName = "Maximiliana Wolf";

// Reads the node back from the pop-up layer, so a dialog that fails to appear there gives null and
// the stage counts as not opened. The pointer is captured by value because the lambda runs after
// this function has returned.
Stage Opened(const char* path) {
  return {path, Where::Home, [path](const Wait&) {
            SceneMgr::AddTopNode(path);
            return Popup();
          }};
}

// A full team's first members as the join dialog lists them: names of the longest kind and one without a name.
std::vector<online::TradeUnion::MemberInfo> Members() {
  std::vector<online::TradeUnion::MemberInfo> members(8);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // The ids differ by the index alone, from "member00000" to "member70000".
    members[i].userId = "member" + std::to_string(i) + "0000";
    members[i].projection.Account.name = i == 1 ? kLongestName : i == 3 ? "" : kLongName;
    // Counts down from 9999 to 9992, so every row has four digits but no two rows the same level.
    members[i].projection.User.maxlv = 9'999 - static_cast<int>(i);
    members[i].projection.Team.Helps = 99'999;
    members[i].projection.Team.IsLeader = i == 0;
  }
  return members;
}

}  // namespace

std::vector<Stage> OnlineStages() {
  using namespace online;
  return {
      Opened(LoginDialog::kPath),
      Opened(LoginDialog::kDetailPath),
      Opened(LoginBox::kPath),
      Opened(LogoutDialog::kPath),
      Opened(InitUserDetailInfoSet::kPath),
      {InitUserInfoComparisonSet::kPath, Where::Home,
       [](const Wait&) -> SceneObject* {
         auto* dialog = SceneMgr::AddTopNode<InitUserInfoComparisonSet>(InitUserInfoComparisonSet::kPath);
         if (!dialog) return nullptr;
         // Both sides get the same records of the current player, so each has equally long content
         // to lay out.
         dialog->Init({DB::Account(), DB::User(), DB::Bag()}, {DB::Account(), DB::User(), DB::Bag()});
         return &dialog->Object();
       }},
      {NoticeDialog::kPath, Where::Home,
       [](const Wait&) -> SceneObject* {
         auto* dialog = SceneMgr::AddTopNode<NoticeDialog>(NoticeDialog::kPath);
         if (!dialog) return nullptr;
         dialog->Show(kNotice, nullptr);
         return &dialog->Object();
       }},
      {RankNameDialog::kPath, Where::Home,
       [](const Wait&) {
         // The dialog is not answered here, so the pop-up layer is asked for it.
         RankNameDialog::Show(nullptr, nullptr);
         return Popup();
       }},
      {online::TradeUnion::TeamJoinDialog::kPath,
       Where::Home,
       [](const Wait&) -> SceneObject* {
         using online::TradeUnion::TeamJoinDialog;
         auto* dialog = SceneMgr::AddTopNode<TeamJoinDialog>(TeamJoinDialog::kPath);
         if (!dialog) return nullptr;
         online::TradeUnion::TeamInfo team;
         team.id = "full";
         team.name = kLongestTeamName;
         team.description = kLongestTeamDescription;
         team.badge = "team-icon-68";
         team.type = "Close";
         team.members = 30;
         dialog->Show(team, true);
         // This has to stand between Show and Reset: an answer that came in after Reset could
         // replace the rows set here.
         testing_support::SettleWeb();  // the service knows no such team: the members are these
         dialog->pScroll.Reset(Members());
         return &dialog->Object();
       }},
      {MakeSureRenameDialog::kPath, Where::Home,
       [](const Wait&) {
         MakeSureRenameDialog::Show(kLongestName, 9'999, nullptr);
         return Popup();
       }},
  };
}

}  // namespace layout
