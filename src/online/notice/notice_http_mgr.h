#pragma once
// Asks the notice service for announcements, holds the newest one of this run and shows it once:
// at once on the home screen, else first in the home screen's next pop-up queue.
#include <optional>
#include <string>
#include <vector>

#include "online/notice/notice_info.h"
#include "online/team/http_mgr_base.h"

namespace online {

class NoticeHttpMgr final : public HttpMgrBase {
 public:
  static constexpr const char* GETNOTICES = "Http_GetNotices";
  static constexpr const char* kPersistentName = "NoticeHttpMgr";
  // This service's success code.
  static constexpr int kSuccessCode = 0;

  // Made on a persistent object "NoticeHttpMgr" at first use. A second one destroys its own object.
  static NoticeHttpMgr& Instance();

  void OnCreated() override;
  void OnDestroyed() override;

  // After the clock has synced on the home screen, and after each level has loaded.
  void GetNotice();
  // At the end of the home screen's rebuilding of its pop-up queue, with "Home".
  void CanShowNotice(const std::string& openWay);
  void ShowNotice(const std::string& openWay);

  bool ReadyToShow() const { return _realdyToShow; }
  const std::optional<NoticeInfo>& HeldNotice() const { return _noticeInfo; }

 private:
  void _OnGetNotices(const ServerDataListRoot<NoticeInfo>& envelope);
  // Hook for the analytics of "Announcement_Show".
  void TrackShow(const std::string& openWay) const;

  std::vector<NoticeInfo> _listNotices;
  bool _realdyToShow = false;
  std::optional<NoticeInfo> _noticeInfo;
};

}  // namespace online
