#include "online/progress.h"

#include "online/notice/notice_http_mgr.h"

namespace online {

void Progress::GetNotice() { NoticeHttpMgr::Instance().GetNotice(); }

}  // namespace online
