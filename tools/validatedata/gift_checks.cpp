/*
 * Checks the gift tables against each other: filters, condition groups, gifts, direct purchases
 * and stalls. Names and ids are first gathered into sets, and the rows that refer to them are then
 * looked up there, so the gathering loops must stay ahead. AutoPopLimitFault judges a single gift
 * and is also used by the combination checks. The shipped variant loads the tables, bundles them
 * and adds one check that only a full table must meet.
 */
#include "validatedata/gift_checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/config/config_manager.h"
#include "economy/rewards/reward.h"
#include "foundation/text/parse.h"
#include "levelbot/model_controller.h"
#include "store/gifts/gift_label_getters.h"

namespace validatedata {
namespace {

// A field is a label if a getter exists under "Get" and its name without underscores: a_b is
// looked up as Getab. The text is taken by value because the underscores are erased from it.
bool IsLabel(std::string label) {
  std::erase(label, '_');
  return store::GiftPopConditionLabelGetters::GetMethodInfo("Get" + label) != nullptr;
}

// What an item text grants, whatever the order of its pairs; an empty text (the pig bank's, the pass's) grants none.
std::vector<std::pair<int, int>> Contents(const std::string& items) {
  std::vector<std::pair<int, int>> pairs;
  // A text that does not parse counts as no rewards here.
  for (const economy::Reward& reward : economy::ParseRewards(items).value_or(economy::Rewards{}))
    pairs.emplace_back(static_cast<int>(reward.propId), reward.value);
  // Sorting makes the comparison blind to order: the pairs (2, 3), (1, 5) equal (1, 5), (2, 3).
  std::ranges::sort(pairs);
  return pairs;
}

}  // namespace

// Returns the reason why a gift that pops by itself is not limited enough, or an empty string if
// it is. The caller adds the table and the id.
std::string AutoPopLimitFault(const store::Gift& gift) {
  int minutes = 0;
  bool days = false, levels = false;
  for (const auto& [type, value] : gift.PopCd) {
    // A cool-down below 1 holds nothing back and does not count as a limit.
    if (value < 1) continue;
    // Of several minute entries the longest counts; for days and levels it is enough that one
    // exists.
    if (type == static_cast<int>(store::GiftPopCdType::IntervalMinute)) minutes = std::max(minutes, value);
    if (type == static_cast<int>(store::GiftPopCdType::IntervalDays)) days = true;
    if (type == static_cast<int>(store::GiftPopCdType::IntervalLevelCount)) levels = true;
  }
  // Any CanAutoPopCount from 0 up is a count; a negative value means there is none.
  const bool counted = gift.CanAutoPopCount >= 0;
  if (!counted && minutes == 0 && !days && !levels)
    return "pops by itself with neither a cool-down (PopCd) nor a count of its pops (CanAutoPopCount)";
  const bool deal = gift.Type == static_cast<int>(store::GiftType::Combination) ||
                    gift.Type == static_cast<int>(store::GiftType::DailyCombinationLoop);
  // Multiplying by 60 brings ContinueTime to the minutes of PopCd: for 24 the cool-down must be
  // 1440 or more, and 600 fails. A level cool-down alone passes the test above but not this one,
  // since levels say nothing about time and minutes stays 0.
  if (deal && !counted && !days && minutes < gift.ContinueTime * 60)
    return "may pop again while its ContinueTime runs, and every pop starts it anew: give it a day's cool-down "
           "(PopCd 1:1), a count (CanAutoPopCount) or a cool-down of ContinueTime at least";
  return {};
}

std::vector<std::string> CheckGiftTables(const GiftTables& t) {
  std::vector<std::string> faults;
  const auto fault = [&](const char* file, int id, const std::string& text) {
    faults.push_back(std::string(file) + " " + std::to_string(id) + ": " + text);
  };
  // Gathered before the gifts are read, as their conditions name groups by Rule.
  std::set<std::string> rules;
  for (const auto& row : t.groups.Rows()) rules.insert(row.Rule);
  std::set<std::string> filters;
  // All filter names must be known before the groups are checked, so this loop comes first.
  for (const auto& row : t.filters.Rows()) {
    if (!filters.insert(row.Name).second) fault("GiftPopConditionFilter", row.Id, "Name " + row.Name + " repeats");
    if (!IsLabel(row.Field)) fault("GiftPopConditionFilter", row.Id, "Field " + row.Field + " is no label");
    // Targets of a String filter may be any text and need no further check.
    if (row.Type == "String") continue;
    // The row is not left after this fault, so the targets of an unknown type are still checked as
    // integers.
    if (row.Type != "Int32") fault("GiftPopConditionFilter", row.Id, "Type must be Int32: every label is an integer");
    for (const std::string& target : row.Targets)
      if (!foundation::TryParseInt(target))
        fault("GiftPopConditionFilter", row.Id, "target " + target + " is not an integer");
  }
  for (const auto& row : t.groups.Rows())
    for (const auto* list : {&row.FiltersRequired, &row.FiltersExcluded})
      for (const std::string& name : *list)
        if (!filters.contains(name)) fault("GiftPopConditionGroup", row.Id, "filter " + name + " does not exist");
  // A StoreId may belong to one gift at most and to no direct purchase. The direct ones are
  // gathered first so that each gift can be compared with all of them.
  std::set<int> stores, directStores;
  for (const auto& row : t.directs.Rows()) directStores.insert(row.StoreId);
  for (const auto& row : t.gifts.Rows()) {
    if (!t.stores.FindRow(row.StoreId)) fault("Gift", row.Id, "StoreId names no Stores row");
    if (!stores.insert(row.StoreId).second) fault("Gift", row.Id, "StoreId prices another gift too");
    if (directStores.contains(row.StoreId))
      fault("Gift", row.Id, "StoreId is a direct purchase too: both would grant their items");
    if (row.Type < 1 || row.Type > 5) fault("Gift", row.Id, "Type must be 1 to 5");
    if (row.PopTemplate.empty()) fault("Gift", row.Id, "PopTemplate is empty");
    if (!economy::ParseRewards(row.Items)) fault("Gift", row.Id, "Items does not parse");
    for (const auto* list : {&row.PopOrConditions, &row.PopAndConditions})
      for (const std::string& rule : *list)
        if (!rules.contains(rule)) fault("Gift", row.Id, "condition group " + rule + " does not exist");
    for (const int position : row.TriggerPositions)
      if (position < 1 || position > 5) fault("Gift", row.Id, "trigger position must be 1 to 5");
    for (const auto& [type, value] : row.PopCd)
      if (type < 0 || type > 2) fault("Gift", row.Id, "PopCd type must be 0, 1 or 2");
    // Only a gift with trigger positions needs a limit here; the gifts named in combination lists
    // get the same test in the combination checks.
    if (!row.TriggerPositions.empty())
      if (const std::string limit = AutoPopLimitFault(row); !limit.empty()) fault("Gift", row.Id, limit);
  }
  // A name stands for one thing the player buys: two sold items of one name hold the same.
  std::map<std::string, std::pair<std::string, std::vector<std::pair<int, int>>>> named;
  const auto sold = [&](const char* file, int id, const std::string& name, const std::string& items) {
    const std::string where = std::string(file) + " " + std::to_string(id);
    // The first item of a name is kept with its place and contents. Later ones are compared with
    // that first one, and the fault names both.
    const auto [first, added] = named.try_emplace(name, where, Contents(items));
    if (!added && first->second.second != Contents(items))
      fault(file, id, "Name " + name + " is " + first->second.first + "'s too, which holds other items");
  };
  // Direct purchases go first, so when a gift and a direct purchase share a name but differ, the
  // fault falls on the gift.
  for (const auto& row : t.directs.Rows()) sold("DirectPurchase", row.Id, row.Name, row.Items);
  for (const auto& row : t.gifts.Rows()) sold("Gift", row.Id, row.Name, row.Items);
  for (const auto& row : t.stalls.Rows()) {
    if (row.Id != row.Stalls) fault("GiftStalls", row.Id, "Id must equal Stalls");
    for (const int id : row.GiftIds)
      if (!t.gifts.FindRow(id)) fault("GiftStalls", row.Id, "GiftIds names " + std::to_string(id) + ", not in Gift");
  }
  return faults;
}

// The classes must be attached before the load, and the load must end before the tables are
// fetched.
std::vector<std::string> CheckShippedGiftTables() {
  using data::ConfigManager;
  ConfigManager::Attach<store::StoresConfig, store::DirectPurchaseConfig, store::GiftConfig, store::GiftStallsConfig,
                        store::GiftPopConditionFilterConfig, store::GiftPopConditionGroupConfig>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  auto faults = CheckGiftTables({ConfigManager::GetConfigOrEmpty<store::GiftConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::GiftStallsConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::GiftPopConditionFilterConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::GiftPopConditionGroupConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::StoresConfig>(),
                                 ConfigManager::GetConfigOrEmpty<store::DirectPurchaseConfig>()});
  // With no gifts the gift loops find nothing to report, so an empty table would pass. The check
  // stands here and not in CheckGiftTables, which may thus be given tables without gifts.
  if (ConfigManager::GetConfigOrEmpty<store::GiftConfig>().Rows().empty()) faults.push_back("Gift: no rows");
  return faults;
}

}  // namespace validatedata
