#include "online/progress.h"

#include "online/notice/notice_http_mgr.h"
#include "online/rank/rank_manager.h"

namespace online {

void Progress::GetNotice() { NoticeHttpMgr::Instance().GetNotice(); }

void Progress::UploadStarRank() { RankManager::I().UploadStarRank(); }

}  // namespace online
