// The composite format helper, with the format from outside (a language file's text) over every kind of value.
#include "foundation/text/format.h"
#include "foundation/time/date_time.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  const foundation::DateTime time(638448479980000000, foundation::DateTimeKind::Utc);  // 2024-02-29 23:59:58
  const foundation::FormatArg args[] = {7, -1.5, "text", time, true, int64_t{-9223372036854775807 - 1},
                                        uint64_t{18446744073709551615u}, 3.25f, 'c'};
  foundation::FormatList(input, args);
  foundation::FormatList(input, {});
  // The part after the colon of "{0:...}" on its own.
  for (const foundation::FormatArg& arg : args) arg.Text(input);
  time.ToString(input);
  foundation::DateTime::TryParseExact(input, "yyyyMMddHHmmss", foundation::DateTimeKind::Utc);
}
