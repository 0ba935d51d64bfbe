/*
 * Reads one schedule cell as either the default marker or a date turned into epoch seconds; a
 * refused text leaves the result at its default values.
 */
#include "activities/battle_pass/battle_pass_tables.h"

#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"

namespace activities::ShortBattlePassOpenInfo {

bool StartInfo::Parse(std::string_view text, StartInfo& out) {
  out = {};
  if (text == "default") {
    out.IsDefault = true;
    return true;
  }
  using foundation::DateTime;
  const auto date = DateTime::TryParseExact(text, foundation::TimeUtils::TimeFormatDate,
                                            foundation::DateTimeKind::Unspecified);
  if (!date) return false;
  // The epoch's ticks come off before the division, so "19700102" gives 86400.
  out.OpenTime = (date->Ticks() - DateTime::UnixEpochTicks) / foundation::TimeSpan::TicksPerSecond;
  return true;
}

}  // namespace activities::ShortBattlePassOpenInfo
