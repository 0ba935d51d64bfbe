#include "data/db.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "layout/screen_stages.h"
#include "online/login/login_dialogs.h"
#include "online/notice/notice_dialog.h"
#include "online/rank/rank_name_dialog.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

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

Stage Opened(const char* path) {
  return {path, Where::Home, [path](const Wait&) {
            SceneMgr::AddTopNode(path);
            return Popup();
          }};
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
         RankNameDialog::Show(nullptr, nullptr);
         return Popup();
       }},
      {MakeSureRenameDialog::kPath, Where::Home,
       [](const Wait&) {
         MakeSureRenameDialog::Show(kLongName, 9'999, nullptr);
         return Popup();
       }},
  };
}

}  // namespace layout
