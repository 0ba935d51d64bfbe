#include "online/team/energy_gift_receipts.h"

#include <set>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/team.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"

namespace online::EnergyGiftReceipts {
namespace {

constexpr const char* kSource = "Team";

// The gifts whose request is on its way: a gift list may cross it, so it settles none of them.
struct InFlight {
  std::set<std::string> guids;
};

std::set<std::string>& Flying() { return engine::Service<InFlight>().guids; }

// Drops the note and adds the energy in one commit; false when there was no note.
bool Grant(const std::string& guid, bool update) {
  auto notes = data::DB::Team().ReceivingGifts();
  if (!notes.Contains(guid)) return false;
  const auto together = data::StorageMgr::Together();
  notes.Remove(guid);
  data::DB::Bag().ModifyEnergy(1, kSource, update, "");
  return true;
}

}  // namespace

void Install() {
  foundation::DispatcherMgr::OnG(kGiftListKey, [](const foundation::ServerDataListRoot<TradeUnion::EnergysInfo>& reply) {
    if (reply.code == 1) Settle(reply.data.empty() ? nullptr : &reply.data.front());
  });
}

void Begin(const std::string& guid) {
  Flying().insert(guid);
  auto notes = data::DB::Team().ReceivingGifts();
  if (!notes.Contains(guid)) notes.Add(guid);
}

bool Collected(const std::string& guid) {
  Flying().erase(guid);
  return Grant(guid, false);
}

void Unanswered(const std::string& guid) { Flying().erase(guid); }

void Settle(const TradeUnion::EnergysInfo* gifts) {
  const std::vector<std::string> notes = data::DB::Team().ReceivingGifts().Get();
  for (const std::string& guid : notes) {
    if (Flying().contains(guid)) continue;
    bool held = false;
    if (gifts)
      for (const auto& [id, gift] : gifts->Lives) held = held || gift.GUID == guid || id == guid;
    if (held) {
      data::DB::Team().ReceivingGifts().Remove(guid);
    } else if (Grant(guid, true)) {
      engine::Log::Info("team: an energy gift handed over before the game ended is added now");
    }
  }
}

}  // namespace online::EnergyGiftReceipts
