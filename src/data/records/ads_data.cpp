#include "data/records/ads_data.h"

#include "data/store/storage_mgr.h"
#include "foundation/time/date_time.h"

namespace data {

// A whole UTC date, so that the same day a year later is a new day too; without a stored year only the day counts.
bool AdsData::IsNewPlayDay() const {
  const foundation::DateTime today = foundation::DateTime::UtcNow();
  const int storedYear = StorageMgr::GetInt(kLastLoginYearKey, today.Year());
  return today.DayOfYear() != LastLoginDay() || today.Year() != storedYear;
}

}  // namespace data
