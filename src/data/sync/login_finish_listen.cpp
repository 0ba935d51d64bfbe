/*
 * Decides which side wins once a sign-in has delivered its save. An empty save sends the device's
 * data up; otherwise the save becomes online_, and the device's progress and platform decide
 * between taking it, merging it and asking the player. After either path the upload chain is
 * started again and the login event goes out, even if the player has not answered yet.
 */
#include "data/sync/login_finish_listen.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/ports/sign_in_port.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "data/sync/guest_login_state.h"
#include "data/sync/guest_merge.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"

namespace data {
namespace {

using engine::Service;
using foundation::DispatcherMgr;

void Refresh() {
  DB::Account().RefreshAccount();
  Service<SignInPort>().UpdateDataAll();
  DispatcherMgr::Emit("AccountDataSynced");
}

void ShowSuccessTip() { Service<AccountSyncPort>().ShowTip("Language839"); }

}  // namespace

void LoginFinishListen::Init() {
  DispatcherMgr::OnG("LoginFinishReadData", this, &LoginFinishListen::LoginFinishReadData);
}

void LoginFinishListen::LoginFinishReadData(const Json& save) {
  if (DataManager::I().DictCls().empty()) return;  // the game is reloading; its next start signs in again
  save.empty() ? UploadDoc() : DownloadDoc(save);
  DataManager::I().DequeueEanble();
  DispatcherMgr::Emit("Guest_Login", GuestLoginState::Success);
}

void LoginFinishListen::UploadDoc() {
  const auto together = StorageMgr::Together();
  DB::Account().RefreshAccount();
  DispatcherMgr::Emit("Update_UserData");
  DataManager::I().UploadDataAllToRemote();
  Service<AccountSyncPort>().CloseWaiting();
}

void LoginFinishListen::DownloadDoc(const Json& save) {
  const auto together = StorageMgr::Together();
  // The save is kept in a member because the answer to AskPlayer's question can arrive after this
  // call has returned, and TakeServerCopy reads it then.
  online_ = OnlineRecords(save);
  // A highest passed level of 0 takes the server's copy without a question. With level 12, say, a
  // player with a platform is asked, and one without gets the two saves merged.
  const bool deviceHasProgress = DB::User().MaxPassedLevel() != 0;
  if (deviceHasProgress && Service<SignInPort>().GetPlatformID() != SignInPort::kNoPlatform) {
    AskPlayer();
  } else {
    deviceHasProgress ? MergeGuest(online_) : TakeServerCopy();
    Refresh();
    ShowSuccessTip();
  }
  Service<AccountSyncPort>().CloseWaiting();
}

void LoginFinishListen::AskPlayer() {
  const AccountSyncPort::Side device{DB::Account(), DB::User(), DB::Bag()};
  const AccountSyncPort::Side server{online_.Of(device.account), online_.Of(device.user), online_.Of(device.bag)};
  Service<AccountSyncPort>().OpenComparison(server, device, [self = engine::Handle(this)](bool takeServer) {
    // The listener may be gone by the time the player answers; the handle then tests false and
    // nothing is changed.
    if (!self) return;
    if (takeServer) {
      self->TakeServerCopy();
      Refresh();
    } else {
      UploadDoc();
    }
    ShowSuccessTip();
  });
}

void LoginFinishListen::TakeServerCopy() const {
  const auto together = StorageMgr::Together();
  for (const auto& store : DataManager::I().DictCls()) online_.OnlineToLocal(store->sDBName);
  DispatcherMgr::Emit("AccountDataSynced");
}

}  // namespace data
