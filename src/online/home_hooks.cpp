#include "online/home_hooks.h"

#include "online/notice/notice_http_mgr.h"
#include "online/team/energy_gift_receipts.h"
#include "online/team/energy_http_mgr.h"
#include "online/team_screens/team_creation_charge.h"

namespace online {

void RequestHomeInbox() {
  EnergyHttpMgr::I().GetEnergy(EnergyGiftReceipts::kGiftListKey);
  // A team founded by a game that ended before it paid is paid for now.
  team::SettleOwedCreation();
}

void QueueHomeNotice() { NoticeHttpMgr::Instance().CanShowNotice("Home"); }

}  // namespace online
