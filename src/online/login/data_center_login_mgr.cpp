/*
 * Carries a sign-in from the platform's reply to a loaded save. LoginFinish receives the reply,
 * SignIn stores the token and requests the save, and OnSaveFetched either announces the save or
 * signs out again. pAuth ties these steps together: once it is reset, a late answer is ignored.
 * Failures and successes alike end in ReportDone, which releases the caller waiting in
 * LoginAsGuest. Init is a separate start-up path that resumes the stored token and leaves pAuth
 * empty.
 */
#include "online/login/data_center_login_mgr.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "data/sync/guest_login_state.h"
#include "engine/services.h"
#include "engine/web/web_request.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/login/own_server_login.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"

namespace online {

using data::DataManager;
using data::DB;
using foundation::DispatcherMgr;

DataCenterLoginMgr& DataCenterLoginMgr::I() { return engine::Service<DataCenterLoginMgr>(); }

void DataCenterLoginMgr::Init() {
  bInitEnd = false;
  pAuth.reset();
  signReq_.reset();
  DataManager& store = DataManager::I();
  store.LoadLocalData();
  if (!DB::Account().Token().empty()) store.Logined(DB::Account().Token(), DB::Account().Userid());
  // With nothing to fetch, start-up ends within this call. Otherwise bInitEnd stays false until
  // the answer comes, and a failed or empty answer ends it too, with the local save kept.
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
  OwnServerLogin::Instance().Login(PlatformType::Guest, [this](PlatformType platform, int status, auto reply) {
    LoginFinish(platform, status, std::move(reply));
  });
}

void DataCenterLoginMgr::LoginPlatform(PlatformType platform) {
  OwnServerLogin::Instance().Login(platform, [this](PlatformType answered, int status, auto reply) {
    LoginFinish(answered, status, std::move(reply));
  });
}

void DataCenterLoginMgr::LoginFinish(PlatformType platform, int status,
                                     std::optional<data::Authentication::Data> reply) {
  // Dropped first, so that a failed attempt leaves no earlier reply behind.
  pAuth.reset();
  if (status != 1) {
    shell::SceneMgr::CloseWaiting();
    // An abort ends without a message. A guest's failure goes out as an event, and a platform's
    // shows a message box.
    if (platform == PlatformType::Abort) return ReportDone();
    if (platform == PlatformType::Guest) return LoginFail(data::SignInPort::kNoPlatform);
    shell::CreateMsgBoxDialog("Language124");
    OwnServerLogin::Instance().LoginFail();
    return ReportDone();
  }
  pAuth = std::move(reply);
  SignIn(PlatformWord(platform));
}

void DataCenterLoginMgr::SignIn(const std::string& platform) {
  // Status 1 does not guarantee a token, so the reply itself is checked before anything is stored.
  if (!pAuth || pAuth->token.empty()) {
    shell::SceneMgr::CloseWaiting();
    // The stored platform is the signed-in account's: a refused exchange leaves it as it was.
    return LoginFail(platform == "guest" ? data::SignInPort::kNoPlatform : 0);
  }
  DB::Account().SetLoginPlatform(platform);
  DataManager::I().Logined(pAuth->token, pAuth->user.UserId);
  signReqAborted_ = false;
  signReq_ = DataManager::I().HttpGet([this, platform](const data::Json* save) {
    // Flag and request are cleared before the result is handled, because the handling may run the
    // caller's callback, and a sign-in started from there sets both again.
    const bool aborted = std::exchange(signReqAborted_, false);
    signReq_.reset();
    OnSaveFetched(save, aborted);
    if (save) engine::Service<data::AnalyticsPort>().LogInFinish(platform);
  });
}

void DataCenterLoginMgr::OnSaveFetched(const data::Json* save, bool aborted) {
  if (!pAuth) return;  // the game was reloaded meanwhile
  if (!save) {
    // Read before SignOut, which blanks the stored platform; afterwards a platform account's
    // failure would be reported as a guest's.
    const int platformID = GetPlatformID();
    SignOut(false);
    shell::SceneMgr::CloseWaiting();
    if (aborted) return ReportDone();
    return LoginFail(platformID);
  }
  // Emitted ahead of ReportDone, as LoginAsGuest promises its caller a save that is already
  // merged.
  DispatcherMgr::Emit("LoginFinishReadData", *save);
  ReportDone();
}

void DataCenterLoginMgr::AbortSignIn() {
  if (!signReq_) return;
  // Raised before Abort, so that the request's callback finds it even if it runs from within that
  // call.
  signReqAborted_ = true;
  signReq_->Abort();
}

void DataCenterLoginMgr::Logout() { OwnServerLogin::Instance().Logout(GetPlatformID()); }

void DataCenterLoginMgr::SignOut(bool clear) {
  DB::Account().SetToken("");
  pAuth.reset();
  DataManager::I().Logout();
  // Needs the stored platform, so it comes before the line that blanks it.
  if (const std::string platform = DB::Account().LoginPlatform(); !platform.empty())
    engine::Service<data::AnalyticsPort>().LogInOut(platform);
  DB::Account().SetLoginPlatform("");
  // Without clear, the account is signed out but the wiping of the device's data below is skipped.
  if (!clear) return;
  DataManager::I().InitLocalDataAll();
  DataManager::I().DelLocalDataAll();
  engine::Service<data::SignInPort>().UpdateDataAll();
  if (auto* dialogs = shell::LayerManager::Instance().GetLayerController(static_cast<int>(shell::LayerEnum::Popup)))
    dialogs->CloseAll();
  data::PlayerManager::Instance().Loading();
}

void DataCenterLoginMgr::OnTokenRefused() {
  if (GetPlatformID() == data::SignInPort::kNoPlatform) return;  // a guest signs in anew at the next start
  // Goes first because it picks the platform by the stored account, which SignOut empties.
  Logout();
  SignOut(false);
  shell::CreateMsgBoxDialog("Language2419");
}

// What counts is whether the id equals kNoPlatform, so SignIn can pass 0 for whichever platform
// was chosen.
void DataCenterLoginMgr::LoginFail(int platformID) {
  if (platformID != data::SignInPort::kNoPlatform) {
    shell::CreateMsgBoxDialog("Language124");
    OwnServerLogin::Instance().LoginFail();
  } else {
    DispatcherMgr::Emit("Guest_Login", data::GuestLoginState::Fail);
  }
  ReportDone();
}

void DataCenterLoginMgr::ReportDone() {
  // The slot is emptied before the call, so the callback runs once and may itself start another
  // LoginAsGuest.
  if (const auto done = std::exchange(onLoginEnded_, nullptr)) done();
}

}  // namespace online
