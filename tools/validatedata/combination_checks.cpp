/*
 * Checks the combination gifts in two passes. The first reads three text lists of each stall row,
 * checks their entries and notes the gifts they name. The second goes through the combination and
 * loop gifts and uses those notes to hold listed gifts to stricter rules, so the passes cannot be
 * swapped. The tables come in as arguments, which lets the same function check tables that were
 * not loaded from the package.
 */
#include "validatedata/combination_checks.h"

#include <set>

#include "foundation/text/strings.h"
#include "store/gifts/combination_entry.h"
#include "store/gifts/gift_combination_dialog.h"
#include "validatedata/gift_checks.h"
#include "validatedata/report.h"

namespace validatedata {

std::vector<std::string> CheckCombinationGifts(const store::GiftConfig& gifts, const store::GiftStallsConfig& stalls) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& where, const std::string& text) { faults.push_back(where + ": " + text); };
  const auto typeName = [](int type) { return type == 4 ? std::string("combination") : std::string("loop"); };
  std::set<int> listed;
  for (const auto& row : stalls.Rows()) {
    // Pairs each list with the gift type it must name, 4 or 5. The names below follow the same
    // order, since one index reads both arrays.
    const std::pair<const std::string*, int> lists[] = {{&row.CombinationNoviceGiftIds, 4},
                                                         {&row.CombinationGiftIds, 4},
                                                         {&row.DailyCombinationLoopGiftIds, 5}};
    const char* names[] = {"CombinationNoviceGiftIds", "CombinationGiftIds", "DailyCombinationLoopGiftIds"};
    for (int l = 0; l < 3; ++l) {
      const std::string where = "GiftStalls " + std::to_string(row.Id) + " " + names[l];
      // Starts afresh for each list, so the same index may stand in two lists or in two stall
      // rows.
      std::set<int> indexes;
      for (const std::string& entry : foundation::Split(*lists[l].first, '|')) {
        // An empty list or a stray separator leaves empty pieces, which are no fault.
        if (entry.empty()) continue;
        const auto parsed = store::ParseCombinationEntry(entry);
        if (!parsed) {
          fault(where, "entry " + entry + " is not type:index:giftId");
          continue;
        }
        if (parsed->Type != 0 && parsed->Type != 10 && parsed->Type != 11)
          fault(where, "entry " + entry + ": the condition type must be 0, 10 or 11");
        // A bad condition type or a repeated index does not end the entry's checks, so one entry
        // can give several faults.
        if (!indexes.insert(parsed->Index).second) fault(where, "index " + std::to_string(parsed->Index) + " repeats");
        const store::Gift* gift = gifts.FindRow(parsed->GiftId);
        if (!gift) {
          fault(where, "gift " + std::to_string(parsed->GiftId) + " is not in Gift");
          continue;
        }
        if (gift->Type != lists[l].second)
          fault(where, "gift " + std::to_string(gift->Id) + " is not a " + typeName(lists[l].second) + " gift");
        // A gift of the wrong type is noted as well. If it is of type 4 or 5, it still gets the
        // stricter checks below.
        listed.insert(gift->Id);
      }
    }
  }
  for (const auto& gift : gifts.Rows()) {
    if (gift.Type != 4 && gift.Type != 5) continue;
    const std::string where = "Gift " + std::to_string(gift.Id);
    // OfferSlots gives 0 for a template that is no combination dialog. The slot count is then not
    // compared, which avoids a second fault for the same cause.
    const int slots = store::GiftCombinationDialog::OfferSlots(gift.PopTemplate);
    if (slots == 0) fault(where, "PopTemplate " + gift.PopTemplate + " is no combination dialog");
    // One slot must remain beside the associated gifts: with 3 slots, 2 associated gifts pass and
    // 3 fail.
    if (slots > 0 && static_cast<int>(gift.AssociatedGiftIds.size()) >= slots)
      fault(where, "AssociatedGiftIds need more offers than " + gift.PopTemplate + " has");
    for (const int id : gift.AssociatedGiftIds)
      if (!gifts.FindRow(id)) fault(where, "associated gift " + std::to_string(id) + " is not in Gift");
    // Gifts that no stall lists end here, because the lasting time and the pop limit matter only
    // for those that can pop from a list.
    if (!listed.contains(gift.Id)) continue;
    if (gift.ContinueTime <= 0) fault(where, "ContinueTime must be above 0");
    if (const std::string limit = AutoPopLimitFault(gift); !limit.empty()) fault(where, limit);
  }
  return faults;
}

std::vector<std::string> CheckShippedCombinationGifts() {
  return CheckLoaded<store::GiftConfig, store::GiftStallsConfig>(CheckCombinationGifts);
}

}  // namespace validatedata
