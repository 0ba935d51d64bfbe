/*
 * Connects this layer to the ones below it. Install provides the port objects as services, sets
 * the home screen and start-up hooks, registers the dialog templates and subscribes to global
 * events. The sign-in ports here hold no state: they forward to the login singletons, so what they
 * report is whatever those hold at the time of the call.
 */
#include "online/install.h"

#include "data/data_manager.h"
#include "engine/resources.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "online/home_hooks.h"
#include "online/login/data_center_login_mgr.h"
#include "online/login/login_dialogs.h"
#include "online/login/own_server_login.h"
#include "online/notice/notice_dialog.h"
#include "online/progress.h"
#include "online/rank/rank_manager.h"
#include "online/rank/rank_name_dialog.h"
#include "online/rank/ranking_layer.h"
#include "online/team/energy_gift_receipts.h"
#include "online/team/team_utils.h"
#include "online/team_screens/team_layer.h"
#include "screens/ports/home_entrances.h"
#include "shell/boot/startup_hooks.h"
#include "shell/ports/login_port.h"
#include "shell/ui/account_sync_screens.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/fly_item.h"

namespace online {
namespace {

class Login final : public shell::LoginPort {
 public:
  // Init can return before start-up is over, as it may wait for the service's save. InitEnded is
  // how the caller learns that it has finished.
  void Init() override { DataCenterLoginMgr::I().Init(); }
  bool InitEnded() const override { return DataCenterLoginMgr::I().bInitEnd; }
  void LoginAsGuest(std::function<void()> done) override { DataCenterLoginMgr::I().LoginAsGuest(std::move(done)); }
  void SetOpenMask(std::function<void(bool)> openMask) override {
    OwnServerLogin::Instance().SetOpenMask(std::move(openMask));
  }
};

class SignIn final : public data::SignInPort {
 public:
  // Empty after a start that merely resumed a stored token: the manager fills pAuth from a sign-in
  // reply, not from the stored account.
  std::optional<data::Authentication::Data> Auth() const override { return DataCenterLoginMgr::I().pAuth; }
  void Logout() override { DataCenterLoginMgr::I().Logout(); }
};

// The progress choice after a platform sign-in into an account that has progress.
class AccountSync final : public shell::AccountSyncScreens {
 public:
  // The callback receives true if the player keeps the server's progress and false for the
  // device's, because the server's side is passed to the dialog as its online one.
  void OpenComparison(const Side& server, const Side& device, std::function<void(bool)> callback) override {
    auto* dialog = shell::SceneMgr::AddTopNode<InitUserInfoComparisonSet>(InitUserInfoComparisonSet::kPath);
    if (!dialog) return;
    dialog->callback = std::move(callback);
    dialog->Init(server, device);
  }
};

constexpr float kFlyItemSize = 80;

// The icon that flies on the team screens; its picture is set by whoever flies it.
void BuildFlyItem(engine::SceneObject& root) {
  root.MakeRect().SetSizeDelta({kFlyItemSize, kFlyItemSize});
  root.AddComponent<engine::Image>();
  root.AddComponent<shell::FlyItem>();
}

// The service's month wins over the device's; the records are closed while the game reloads.
void RequestMonthIssue() {
  // Reached from the start-up hook and from "ServerTimeSynced". If the time comes first, the
  // records are still empty here and the hook makes the request later; if the records come first,
  // the hook finds no synced time and the event makes it.
  if (!data::DataManager::I().DictCls().empty()) RankManager::I().RequestMonthIssue();
}

}  // namespace

void Install() {
  engine::Provide<shell::LoginPort>(std::make_unique<Login>());
  engine::Provide<data::SignInPort>(std::make_unique<SignIn>());
  engine::Provide<data::AccountSyncPort>(std::make_unique<AccountSync>());
  engine::Provide<play::ProgressPort>(std::make_unique<Progress>());
  screens::HomePopupHooks::Set(screens::HomePopupStep::EnergyInbox, [](screens::HomeVisit&) { RequestHomeInbox(); });
  screens::HomePopupHooks::Set(screens::HomePopupStep::Notice, [](screens::HomeVisit&) { QueueHomeNotice(); });
  NoticeDialog::RegisterTemplate();
  RegisterLoginTemplates();
  RegisterRankNameTemplates();
  RegisterRankingTemplates();
  TradeUnion::RegisterTeamTemplates();
  // After loading, so that the service's month replaces the device's month of a day's first start.
  shell::StartupHooks::Set(shell::StartupHook::MonthIssue, [] {
    // Without the server's time nothing is requested yet; the "ServerTimeSynced" listener below
    // takes over.
    if (foundation::TimeManager::Instance().IsServerTimeSynced()) RequestMonthIssue();
  });
  foundation::DispatcherMgr::OnG("ServerTimeSynced", &RequestMonthIssue);
  // Looks the manager up when the event arrives, so subscribing does not depend on it.
  foundation::DispatcherMgr::OnG("Data_TokenRefused", [] { DataCenterLoginMgr::I().OnTokenRefused(); });
  EnergyGiftReceipts::Install();
  engine::Service<engine::Resources>().RegisterTemplate(TeamUtils::kFlyItemPath, BuildFlyItem);
}

}  // namespace online
