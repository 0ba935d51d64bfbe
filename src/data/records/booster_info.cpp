/*
 * Turns the stored end of unlimited boosters into the seconds left, with 0 for no end or an
 * unreadable one.
 */
#include "data/records/booster_info.h"

#include <algorithm>
#include <limits>

#include "data/store/storage_mgr.h"
#include "foundation/time/date_text.h"

namespace data {

int BoosterInfo::GetBoosterUnlimitedTime() const {
  if (UnlimitedTime().empty()) return 0;
  const auto end = foundation::TryParseDateTime(UnlimitedTime());
  if (!end) {
    StorageMgr::ReportUnreadable("BoosterInfo.unlimitedTime");
    return 0;
  }
  const double seconds = (end->ToUniversalTime() - foundation::DateTime::UtcNow()).TotalSeconds();
  // Clamping first keeps the cast within int; a past end gives 0 and 90.7 gives 90.
  return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace data
