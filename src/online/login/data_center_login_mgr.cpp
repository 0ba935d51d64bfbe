#include "online/login/data_center_login_mgr.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "data/sync/guest_login_state.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/login/own_server_login.h"

namespace online {

using data::DataManager;
using data::DB;
using foundation::DispatcherMgr;

DataCenterLoginMgr& DataCenterLoginMgr::I() { return engine::Service<DataCenterLoginMgr>(); }

void DataCenterLoginMgr::Init() {
  bInitEnd = false;
  pAuth.reset();
  DataManager& store = DataManager::I();
  store.LoadLocalData();
  if (!DB::Account().Token().empty()) store.Logined(DB::Account().Token(), DB::Account().Userid());
  if (!store.CanPost() || DB::User().MaxPassedLevel() != 0) return FinishInit();

  store.HttpGet([this](const data::Json* save) {
    if (save && !save->empty()) DataManager::I().LoadRemoteData(*save);
    FinishInit();
  });
}

void DataCenterLoginMgr::FinishInit() {
  bInitEnd = true;
  DataManager::I().DequeueEanble();
}

void DataCenterLoginMgr::LoginAsGuest(std::function<void()> done) {
  onLoginEnded_ = std::move(done);
  OwnServerLogin::Instance().LoginGuest([this](auto auth) { LoginFinish(std::move(auth)); });
}

void DataCenterLoginMgr::LoginFinish(std::optional<data::Authentication::Data> auth) {
  pAuth = std::move(auth);
  if (!pAuth) return LoginFail();
  DB::Account().SetLoginPlatform("guest");
  engine::Service<data::AnalyticsPort>().LogInFinish("guest");
  DataManager::I().Logined(pAuth->token, pAuth->user.UserId);
  DataManager::I().HttpGet([this](const data::Json* save) { OnSaveFetched(save); });
}

void DataCenterLoginMgr::OnSaveFetched(const data::Json* save) {
  if (!pAuth) return;  // the game was reloaded meanwhile
  if (!save) {
    SignOut();
    return LoginFail();
  }
  DispatcherMgr::Emit("LoginFinishReadData", *save);
  ReportDone();
}

void DataCenterLoginMgr::SignOut() {
  if (const std::string platform = DB::Account().LoginPlatform(); !platform.empty())
    engine::Service<data::AnalyticsPort>().LogInOut(platform);
  DB::Account().SetToken("");
  pAuth.reset();
  DataManager::I().Logout();
  DB::Account().SetLoginPlatform("");
}

void DataCenterLoginMgr::LoginFail() {
  DispatcherMgr::Emit("Guest_Login", data::GuestLoginState::Fail);
  ReportDone();
}

void DataCenterLoginMgr::ReportDone() {
  if (const auto done = std::exchange(onLoginEnded_, nullptr)) done();
}

}  // namespace online
