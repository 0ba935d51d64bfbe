#include "online/notice/notice_http_mgr.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/ports/analytics_port.h"
#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/g_utils.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/time/time_manager.h"
#include "online/notice/notice_dialog.h"
#include "screens/home/scene_main.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/scene_mgr.h"

namespace online {
namespace {

using foundation::DispatcherMgr;
using foundation::TimeManager;

struct Slot {
  engine::Handle<NoticeHttpMgr> instance;
};

std::string Setting(const char* name) { return engine::Service<engine::Settings>().Get(name); }

}  // namespace

NoticeHttpMgr& NoticeHttpMgr::Instance() {
  if (NoticeHttpMgr* instance = engine::Service<Slot>().instance.Get()) return *instance;
  return *foundation::GUtils::GetPersistentObject(kPersistentName).AddComponent<NoticeHttpMgr>();
}

void NoticeHttpMgr::OnCreated() {
  HttpMgrBase::OnCreated();
  auto& slot = engine::Service<Slot>().instance;
  if (slot && slot.Get() != this) return Owner().Destroy(&Object());
  slot = this;
  // At once, not when started: the reply to a request sent on first use may come before the first frame.
  DispatcherMgr::On(GETNOTICES, this, &NoticeHttpMgr::_OnGetNotices);
}

void NoticeHttpMgr::OnDestroyed() {
  DispatcherMgr::Off(GETNOTICES, this, &NoticeHttpMgr::_OnGetNotices);
  auto& slot = engine::Service<Slot>().instance;
  if (slot.Get() == this) slot = nullptr;
}

void NoticeHttpMgr::GetNotice() {
  const TimeManager& time = TimeManager::Instance();
  if (_realdyToShow && time.IsServerTimeSynced()) return;
  if (serverUrl.empty()) return;  // offline
  headers.clear();
  headers["Authorization"] = Setting("NoticeToken");
  // Before the clock has synced its time is not known: the device's UTC clock stands in.
  const int64_t now =
      time.IsServerTimeSynced() ? static_cast<int64_t>(std::floor(time.ServerTimeUTC())) : Owner().Clock().UtcSeconds();
  const nlohmann::ordered_json body = {
      {"fromTime", now}, {"projId", Setting("NoticeProjectId")}, {"system", "android"}, {"ver", engine::kAppVersion}};
  foundation::OwnHttpMgr::I().SendPost(
      serverUrl + "/notice/api/v1/app/appGetNotice", headers, Compact(body),
      [](const engine::WebResponse* resp) { SendListInfo<NoticeInfo>(GETNOTICES, resp, kSuccessCode); }, GETNOTICES);
}

void NoticeHttpMgr::_OnGetNotices(const ServerDataListRoot<NoticeInfo>& envelope) {
  if (envelope.code != kSuccessCode || envelope.data.empty()) return;
  _listNotices = envelope.data;
  for (const NoticeInfo& notice : _listNotices) {
    if (_noticeInfo && notice.id <= _noticeInfo->id) continue;
    _noticeInfo = notice;
    _realdyToShow = true;
  }
  if (_realdyToShow && screens::SceneMain::Showing()) {
    _realdyToShow = false;
    ShowNotice("Home");
  }
}

void NoticeHttpMgr::CanShowNotice(const std::string& openWay) {
  if (!_realdyToShow) return;
  _realdyToShow = false;
  if (_noticeInfo) shell::PopDialogManager::Push({this, [this, openWay] { ShowNotice(openWay); }, openWay}, true);
}

void NoticeHttpMgr::ShowNotice(const std::string& openWay) {
  if (!_noticeInfo) return;
  if (auto* dialog = shell::SceneMgr::AddTopNode<NoticeDialog>(NoticeDialog::kPath))
    dialog->Show(_noticeInfo->content, nullptr);
  TrackShow(openWay);
}

void NoticeHttpMgr::TrackShow(const std::string& openWay) const {
  engine::Service<data::AnalyticsPort>()
      .Track("Announcement_Show")
      .Add("Name", _noticeInfo->title)
      .Add("OpenWay", openWay)
      .IsNew()
      .CurrentLevel()
      .Send(true);
}

}  // namespace online
