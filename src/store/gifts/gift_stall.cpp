// The price tier: up with user purchases, down after idle hours.
#include "store/gifts/gift_manager.h"

#include <algorithm>

#include "foundation/events/event_dispatcher.h"
#include "store/gifts/gift_records.h"
#include "store/gifts/gift_time.h"

namespace store {

using gift_records::Record;

int GiftManager::StallsMax() const { return giftConst_.GiftStallsMax; }
// Raised to at least 1, then capped by the maximum: with a maximum of 5, a configured 0 gives 1
// and a configured 7 gives 5.
int GiftManager::StallsMin() const { return std::min(std::max(giftConst_.GiftStallsMin, 1), StallsMax()); }

int GiftManager::GetCurrentStall() {
  // A stored 0 stands for no tier yet. The default goes through SetCurrentStall, so it is clamped
  // and time-stamped and raises the change event too.
  if (Record().CurrentStall() == 0) SetCurrentStall(giftConst_.GiftStallsDefault);
  return Record().CurrentStall();
}

void GiftManager::SetCurrentStall(int value) {
  value = std::clamp(value, StallsMin(), std::max(StallsMin(), StallsMax()));
  data::GiftStalls& record = Record();
  // An unchanged tier keeps its refresh time and its bought count.
  if (value == record.CurrentStall()) return;
  record.SetCurrentStall(value);
  record.SetStallRefreshTime(NowText());
  record.SetCurrentStallBoughtCount(0);
  // Sent last, so listeners find the record already complete.
  foundation::EventDispatcher::DispatchEvent<GiftStallChangeEvent>(this);
}

void GiftManager::UpStall(int buyCount) {
  data::GiftStalls& record = Record();
  record.SetCurrentStallBoughtCount(record.CurrentStallBoughtCount() + buyCount);
  record.SetStallRefreshTime(NowText());
  const int stall = GetCurrentStall();
  const auto& conditions = giftConst_.GiftStallsUpCondition;
  if (stall < 1 || stall > static_cast<int>(conditions.size())) return;
  // Entry stall - 1 belongs to the current tier: with conditions {2, 3}, tier 1 needs 2 purchases
  // and tier 2 needs 3 new ones, as each change resets the count. Tier 3 has no entry and stays.
  if (record.CurrentStallBoughtCount() >= conditions[static_cast<std::size_t>(stall - 1)]) SetCurrentStall(stall + 1);
}

void GiftManager::DownStall() {
  const int stall = GetCurrentStall();
  if (stall <= StallsMin() || downStallTimes_.empty()) return;
  const int last = static_cast<int>(downStallTimes_.size()) - 1;
  // Counts from the tier above the minimum: with minimum 1, tier 3 reads entry 1. Tiers beyond the
  // list use its last entry.
  const int64_t period = downStallTimes_[static_cast<std::size_t>(std::clamp(stall - StallsMin() - 1, 0, last))];
  data::GiftStalls& record = Record();
  if (record.StallRefreshTime().empty()) record.SetStallRefreshTime(NowText());
  // Drops one tier per call at most. The change stamps a new time, so the next drop needs a full
  // period again.
  if (UtcNowSeconds() >= ReadStoredUtcSeconds(record.StallRefreshTime(), "stallRefreshTime") + period)
    SetCurrentStall(stall - 1);
}

}  // namespace store
