/*
 * Checks the Adjust and Facebook event tables row by row and returns one line per fault, with the
 * table and the row id in front. Both tables arrive as arguments; the shipped variant has
 * CheckLoaded supply them and run the same function. An empty table is a fault in itself, since
 * the row loops would pass it in silence.
 */
#include "validatedata/event_code_checks.h"

#include <cctype>
#include <set>
#include <utility>

#include "foundation/text/format.h"
#include "validatedata/report.h"

namespace validatedata {
namespace {

// Accepts exactly six letters or digits, in either case.
bool IsCode(const std::string& code) {
  if (code.size() != 6) return false;
  // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
  // for bytes beyond ASCII.
  for (const char c : code)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::vector<std::string> CheckEventCodes(const platform::AdjustEventCodesConfig& adjust,
                                         const platform::FacebookEventCodesConfig& facebook) {
  std::vector<std::string> faults;
  const auto fault = [&](std::string_view table, int id, const std::string& what) {
    faults.push_back(foundation::Format("{0} {1}: {2}", table, id, what));
  };
  if (adjust.Rows().empty()) faults.emplace_back("AdjustEventCodes: no rows");
  // Names are unique per AppId, so the same EventName may stand once under each of two apps.
  std::set<std::pair<std::string, std::string>> adjustNames;
  for (const auto& row : adjust.Rows()) {
    if (!row.EventName.starts_with("aj_")) fault("AdjustEventCodes", row.Id, "EventName lacks the aj_ prefix");
    if (row.AppId.empty()) fault("AdjustEventCodes", row.Id, "AppId is empty");
    if (!IsCode(row.EventCode)) fault("AdjustEventCodes", row.Id, "EventCode is not six letters or digits");
    if (!adjustNames.emplace(row.AppId, row.EventName).second)
      fault("AdjustEventCodes", row.Id, "EventName " + row.EventName + " repeats for its AppId");
  }
  if (facebook.Rows().empty()) faults.emplace_back("FacebookEventCodes: no rows");
  // These rows are compared by name alone, so a name may occur once in the whole table.
  std::set<std::string> facebookNames;
  for (const auto& row : facebook.Rows()) {
    if (!row.EventName.starts_with("fb_")) fault("FacebookEventCodes", row.Id, "EventName lacks the fb_ prefix");
    if (!facebookNames.insert(row.EventName).second)
      fault("FacebookEventCodes", row.Id, "EventName " + row.EventName + " repeats");
  }
  return faults;
}

std::vector<std::string> CheckShippedEventCodes() {
  return CheckLoaded<platform::AdjustEventCodesConfig, platform::FacebookEventCodesConfig>(CheckEventCodes);
}

}  // namespace validatedata
