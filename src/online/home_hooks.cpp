#include "online/home_hooks.h"

#include "online/notice/notice_http_mgr.h"
#include "online/team/energy_http_mgr.h"

namespace online {

void RequestHomeInbox() { EnergyHttpMgr::I().GetEnergy("GetEnergyLayer_GetEnergy"); }

void QueueHomeNotice() { NoticeHttpMgr::Instance().CanShowNotice("Home"); }

}  // namespace online
