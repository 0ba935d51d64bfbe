/*
 * Chooses which combination or loop gift is on offer, keeps that choice in the saved record and
 * pops it on the home screen. Init builds the lists per tier and counts spending; RefreshData, on
 * a new day, moves the counts to the "last" fields, clears the choices and draws the loop order.
 * TryAutoPopGift then picks a gift, stamps its start time and opens it through PopGift, while
 * GetGiftsInMainScene reads the same record for the home button. The record holds list indices,
 * not pointers, with -1 for nothing chosen, so a choice is looked up anew in the current lists on
 * each use.
 */
#include "store/gifts/gift_combination_manager.h"

#include <algorithm>
#include <climits>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/gift_combination.h"
#include "data/store/storage_mgr.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/time/time_utils.h"
#include "store/gifts/combination_entry.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_time.h"

namespace store {
namespace {

using foundation::DateTime;
using foundation::TimeUtils;

data::GiftCombination& Record() { return data::DB::GiftCombination(); }
GiftManager& Gifts() { return GiftManager::Instance(); }
// The result is used directly as a list position, so count must be at least 1; the callers rule
// out empty lists first.
int Draw(std::size_t count) { return engine::Engine::Current().SharedRandom().Range(0, static_cast<int>(count)); }

// Returns the first entry with that Index, so a duplicate further down is never found. The pointer
// leads into the list itself and must not be kept across Init, which rebuilds the lists.
const GiftCombinationManager::GiftInfo* ByIndex(const std::vector<GiftCombinationManager::GiftInfo>& list, int index) {
  const auto found = std::find_if(list.begin(), list.end(), [index](const auto& info) { return info.Index == index; });
  return found == list.end() ? nullptr : &*found;
}

bool IsCombination(const Gift& gift) { return gift.Type == static_cast<int>(GiftType::Combination); }

}  // namespace

// The lists hold pointers to gift rows, so they are rebuilt from nothing rather than patched. If
// two rows share a Stalls value, the later one replaces the earlier.
void GiftCombinationManager::Init() {
  combinationNoviceGifts_.clear();
  combinationGifts_.clear();
  dailyCombinationLoopGifts_.clear();
  for (const GiftStalls& row : data::ConfigManager::GetConfigOrEmpty<GiftStallsConfig>().Rows()) {
    const std::string where = "GiftStalls " + std::to_string(row.Id) + ".";
    combinationNoviceGifts_[row.Stalls] = CreateGifts(row.CombinationNoviceGiftIds, where + "CombinationNoviceGiftIds");
    combinationGifts_[row.Stalls] = CreateGifts(row.CombinationGiftIds, where + "CombinationGiftIds");
    dailyCombinationLoopGifts_[row.Stalls] =
        CreateGifts(row.DailyCombinationLoopGiftIds, where + "DailyCombinationLoopGiftIds");
  }
  // Later calls stop here. A second subscription would count every spend twice.
  if (std::exchange(isRegisteredEvent_, true)) return;
  subscriber_.Subscribe<data::Bag::ModifyPropCountEvent>([this](const data::Bag::ModifyPropCountEvent& evt) {
    OnModifyProp(static_cast<int>(evt.Type()), evt.ChangeValue());
  });
}

// Entries that are empty, malformed or name an unknown gift are dropped and the rest kept. From
// "0:1:501|x|10:2:502" the middle one is logged and skipped, leaving two gifts if both ids exist.
std::vector<GiftCombinationManager::GiftInfo> GiftCombinationManager::CreateGifts(const std::string& text,
                                                                                  const std::string& where) {
  std::vector<GiftInfo> gifts;
  if (text.empty()) return gifts;
  for (const std::string& entry : foundation::Split(text, '|')) {
    if (entry.empty()) continue;
    const auto parsed = ParseCombinationEntry(entry);
    if (!parsed) {
      engine::Log::Error(where + ": entry \"" + entry + "\" is not three numbers type:index:giftId; skipped");
      continue;
    }
    const Gift* gift = Gifts().GetGiftConfig(parsed->GiftId);
    // Keeps Config non-null in every list entry, which the rest of the class relies on when it
    // dereferences it unchecked.
    if (!gift) continue;
    // The text gives the type first, but GiftInfo starts with the index, so the two are swapped
    // here.
    gifts.push_back({parsed->Index, parsed->Type, gift});
  }
  return gifts;
}

// The tier comes from the record, where RefreshData stored it, and not from the current stall.
// Stored indices therefore keep pointing into the list they were drawn from, even if the player's
// tier changes during the day. The static empty list gives unknown tiers something valid to refer
// to.
const std::vector<GiftCombinationManager::GiftInfo>& GiftCombinationManager::ListOf(
    const std::map<int, std::vector<GiftInfo>>& lists) const {
  static const std::vector<GiftInfo> kNone;
  const auto found = lists.find(Record().UseGiftStall());
  return found == lists.end() ? kNone : found->second;
}

// Counts the number of spends, not the amount: a change of -500 gold adds one, just as -5 does.
// Gains and zero changes are ignored.
void GiftCombinationManager::OnModifyProp(int prop, int change) {
  if (change >= 0) return;
  data::GiftCombination& record = Record();
  switch (static_cast<data::PropID>(prop)) {
    case data::PropID::Freeze: record.SetDailyUsedFreezePropTimes(record.DailyUsedFreezePropTimes() + 1); break;
    case data::PropID::Hint: record.SetDailyUsedHintPropTimes(record.DailyUsedHintPropTimes() + 1); break;
    case data::PropID::Money: record.SetDailyUseGoldCoinTimes(record.DailyUseGoldCoinTimes() + 1); break;
    default: break;
  }
}

void GiftCombinationManager::RefreshData() {
  data::GiftCombination& record = Record();
  // An empty time means no refresh has happened yet. Whole days are compared, so 23:59 to 00:01 is
  // a new day, while a clock set back to an earlier day does not trigger a refresh.
  if (!record.LastRefreshTime().empty() &&
      TimeUtils::TotalDays(DateTime::Now()) <= TimeUtils::TotalDays(GetDateTime(record.LastRefreshTime(), "LastRefreshTime")))
    return;
  const auto together = data::StorageMgr::Together();
  // Must come before the loop order is drawn, because LoopGifts() finds its list through this
  // tier.
  record.SetUseGiftStall(Gifts().GetCurrentStall());
  record.SetLastRefreshTime(NowText());
  // The counts have to be copied before they are zeroed below; the condition type is chosen from
  // these copies.
  record.SetLastDailyUsedHintPropTimes(record.DailyUsedHintPropTimes());
  record.SetLastDailyUsedFreezePropTimes(record.DailyUsedFreezePropTimes());
  record.SetLastDailyUseGoldCoinTimes(record.DailyUseGoldCoinTimes());
  record.SetDailyUsedHintPropTimes(0);
  record.SetDailyUsedFreezePropTimes(0);
  record.SetDailyUseGoldCoinTimes(0);
  record.DailyCombinationLoopGiftOrder().Set({});
  record.SetShowCombinationGiftIndex(-1);
  record.SetIsPurchasedCombinationGift(0);
  record.SetShowDailyCombinationLoopGiftOrderIndex(-1);
  record.SetShowDailyCombinationLoopGiftIndex(-1);
  record.SetCombinationGiftStartShowTime("");
  record.SetDailyCombinationLoopGiftStartShowTime("");
  // Comes last: it reads the tier and the copied counts, and the resets above would wipe the order
  // and position it writes.
  SetCombinationLoopGiftOrder();
}

// --- Conditions.

bool GiftCombinationManager::IsMeetConditions(const Gift& config) {
  // A bundle qualifies only as a whole. One associated gift that has no row or fails its own
  // conditions rules out the main gift too.
  if (!Gifts().IsMeetConditions(config)) return false;
  for (const int id : config.AssociatedGiftIds) {
    const Gift* associated = Gifts().GetGiftConfig(id);
    if (!associated || !Gifts().IsMeetConditions(*associated)) return false;
  }
  return true;
}

std::vector<GiftCombinationManager::GiftInfo> GiftCombinationManager::GetMeetConditionGifts(
    const std::vector<GiftInfo>& list) {
  std::vector<GiftInfo> met;
  for (const GiftInfo& info : list)
    if (IsMeetConditions(*info.Config)) met.push_back(info);
  return met;
}

// Lists each type once, however many gifts share it, so a type with more gifts gains no advantage
// in the choice.
GiftCombinationManager::Conditions GiftCombinationManager::GetConditions(const std::vector<GiftInfo>& list) const {
  Conditions conditions;
  for (const GiftInfo& info : list)
    if (std::none_of(conditions.begin(), conditions.end(), [&](const auto& c) { return c.first == info.Type; }))
      conditions.emplace_back(info.Type, GetTimesByConditionType(info.Type));
  return conditions;
}

int GiftCombinationManager::GetTimesByConditionType(int type) const {
  const data::GiftCombination& record = Record();
  switch (static_cast<ConditionType>(type)) {
    case ConditionType::GoldCoin: return record.LastDailyUseGoldCoinTimes();
    case ConditionType::Hint: return record.LastDailyUsedHintPropTimes();
    case ConditionType::Freeze: return record.LastDailyUsedFreezePropTimes();
    // Below any real count, so an unknown type loses even to a known one with no spends.
    default: return -1;
  }
}

// Returns the positions of all entries equal to the largest value: {3, 5, 5} gives {1, 2}, and an
// empty input gives an empty result. A new maximum discards the positions gathered so far.
std::vector<int> GiftCombinationManager::GetMaxIndices(const std::vector<int>& values) {
  std::vector<int> indices;
  int max = INT_MIN;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] > max) {
      max = values[i];
      indices.clear();
    }
    if (values[i] == max) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

// The type with the highest count wins. On a tie gold is preferred, otherwise one of the tied
// types is drawn: gold 4, hint 4, freeze 2 gives gold, while hint 3, freeze 3, gold 1 is settled
// by the draw.
int GiftCombinationManager::GetConditionType(const Conditions& conditions) const {
  if (conditions.empty()) return static_cast<int>(ConditionType::None);
  if (conditions.size() == 1) return conditions.front().first;
  std::vector<int> counts;
  for (const auto& [type, count] : conditions) counts.push_back(count);
  const std::vector<int> tied = GetMaxIndices(counts);
  if (tied.size() == 1) return conditions[tied.front()].first;
  for (const int position : tied)
    if (conditions[position].first == static_cast<int>(ConditionType::GoldCoin)) return conditions[position].first;
  // Two steps of indexing: the draw picks a place in tied, which holds positions in conditions.
  return conditions[tied[Draw(tied.size())]].first;
}

// An empty list yields type None and so an empty result. A tie may be settled by chance, so two
// calls on the same list can differ.
std::vector<GiftCombinationManager::GiftInfo> GiftCombinationManager::OfChosenType(
    const std::vector<GiftInfo>& list) const {
  const int type = GetConditionType(GetConditions(list));
  std::vector<GiftInfo> chosen;
  for (const GiftInfo& info : list)
    if (info.Type == type) chosen.push_back(info);
  return chosen;
}

// --- Choosing.

bool GiftCombinationManager::SetCombinationGift() {
  // Novice gifts take precedence; the normal list is used only when no novice gift meets its
  // conditions. If both fail, the index stays at -1 and the next automatic pop tries again.
  for (const bool novice : {true, false}) {
    const std::vector<GiftInfo> candidates = OfChosenType(GetMeetConditionGifts(novice ? NoviceGifts() : CombinationGifts()));
    if (candidates.empty()) continue;
    const GiftInfo& drawn = candidates[Draw(candidates.size())];
    const auto together = data::StorageMgr::Together();
    // The index means nothing without the flag, since GetCombinationGiftInfo uses the flag to
    // decide which list to search.
    Record().SetShowCombinationGiftIndex(drawn.Index);
    Record().SetIsCombinationNoviceGift(novice ? 1 : 0);
    return true;
  }
  return false;
}

// Draws the first gift from the chosen type and lets the others follow in table order: with 1, 2,
// 3, 4 and a draw of 3, the order is 3, 1, 2, 4. Conditions are not tested here but when a gift is
// due, in SetCombinationLoopGift.
void GiftCombinationManager::SetCombinationLoopGiftOrder() {
  const std::vector<GiftInfo>& loop = LoopGifts();
  if (loop.empty()) return;
  const std::vector<GiftInfo> ofType = OfChosenType(loop);
  if (ofType.empty()) return;
  const int first = ofType[Draw(ofType.size())].Index;
  std::vector<int> order{first};
  bool skipped = false;
  for (const GiftInfo& info : loop) {
    // Leaves out one occurrence of the drawn index; a repeated index further on stays in the
    // order.
    if (info.Index == first && !skipped) {
      skipped = true;
      continue;
    }
    order.push_back(info.Index);
  }
  const auto together = data::StorageMgr::Together();
  Record().SetShowDailyCombinationLoopGiftOrderIndex(0);
  Record().DailyCombinationLoopGiftOrder().Set(std::move(order));
}

bool GiftCombinationManager::CheckValidCombinationLoopGiftOrderIndex() const {
  const int position = Record().ShowDailyCombinationLoopGiftOrderIndex();
  const int count = Record().DailyCombinationLoopGiftOrder().Count();
  return count > 0 && position >= 0 && position < count;
}

// Searches from the stored position for the first gift that exists and meets its conditions, and
// leaves the position on it.
void GiftCombinationManager::SetCombinationLoopGift() {
  const std::vector<GiftInfo>& loop = LoopGifts();
  if (loop.empty() || !CheckValidCombinationLoopGiftOrderIndex()) return;
  // One try per entry, so the search ends after a full round. With three entries and position 1 it
  // looks at 1, 2 and 0; if none fits, the position is back at 1 and no gift is chosen.
  const int tries = Record().DailyCombinationLoopGiftOrder().Count();
  for (int i = 0; i < tries; ++i) {
    const int index = Record().DailyCombinationLoopGiftOrder()[Record().ShowDailyCombinationLoopGiftOrderIndex()];
    const GiftInfo* info = ByIndex(loop, index);
    if (info && IsMeetConditions(*info->Config)) {
      Record().SetShowDailyCombinationLoopGiftIndex(info->Index);
      return;
    }
    CombinationLoopGiftMoveToNext();
  }
}

void GiftCombinationManager::CombinationLoopGiftMoveToNext() {
  const int count = Record().DailyCombinationLoopGiftOrder().Count();
  const int next = Record().ShowDailyCombinationLoopGiftOrderIndex() + 1;
  const auto together = data::StorageMgr::Together();
  // Wraps at the end: with three entries, position 2 is followed by 0.
  Record().SetShowDailyCombinationLoopGiftOrderIndex(next >= count ? 0 : next);
  Record().SetDailyCombinationLoopGiftStartShowTime(NowText());
}

const GiftCombinationManager::GiftInfo* GiftCombinationManager::GetCombinationGiftInfo() const {
  return ByIndex(Record().IsCombinationNoviceGift() == 1 ? NoviceGifts() : CombinationGifts(),
                 Record().ShowCombinationGiftIndex());
}

const GiftCombinationManager::GiftInfo* GiftCombinationManager::GetCombinationLoopGiftInfo() const {
  return ByIndex(LoopGifts(), Record().ShowDailyCombinationLoopGiftIndex());
}

// --- Times and display.

DateTime GiftCombinationManager::GetDateTime(const std::string& text, const char* key) {
  return text.empty() ? DateTime::Now() : ReadStoredTime(text, key, "GiftCombination");
}

int64_t GiftCombinationManager::StartSeconds(const Gift& config) const {
  const bool combination = IsCombination(config);
  const std::string& text =
      combination ? Record().CombinationGiftStartShowTime() : Record().DailyCombinationLoopGiftStartShowTime();
  // A gift without a stamp counts as starting now, so it has its full time left.
  if (text.empty()) return UtcNowSeconds();
  return ReadStoredUtcSeconds(text, combination ? "CombinationGiftStartShowTime" : "DailyCombinationLoopGiftStartShowTime",
                              "GiftCombination");
}

// The end itself counts as over: a start of 1000 with a length of 600 ends at 1600. All
// combination gifts share one stored start and all loop gifts another, so the result is meaningful
// only for the gift currently chosen.
bool GiftCombinationManager::CheckShowTimeEnd(const Gift& config) const {
  return UtcNowSeconds() >= StartSeconds(config) + GiftData::GetContinueTime(config);
}

void GiftCombinationManager::CheckCombinationLoopGiftShowTimeEnd() {
  const GiftInfo* loop = GetCombinationLoopGiftInfo();
  // Frees the choice but keeps the order and position, from which SetCombinationLoopGift goes on.
  if (loop && CheckShowTimeEnd(*loop->Config)) Record().SetShowDailyCombinationLoopGiftIndex(-1);
}

// Any result returned has a non-null Config. A gift of another type is logged and refused; one
// without a store entry simply gives no data.
std::optional<GiftData> GiftCombinationManager::GetGiftData(const Gift& config) const {
  if (config.Type != static_cast<int>(GiftType::Combination) &&
      config.Type != static_cast<int>(GiftType::DailyCombinationLoop)) {
    engine::Log::Error(foundation::Format("gift combination gift type error. Type:{0}", config.Type));
    return std::nullopt;
  }
  const StoreInfo* entry = Gifts().GetStoreInfo(config.StoreId);
  if (!entry) return std::nullopt;
  GiftData data;
  data.BuyType = GiftData::GetBuyType(config);
  data.BuyCostGoldCoin = GiftData::GetBuyCostGoldCoin(config);
  data.IsShowContinueTime = true;
  data.StartShowTimeInMainScene = StartSeconds(config);
  data.ContinueTime = GiftData::GetContinueTime(config);
  data.Config = entry;
  return data;
}

// The combination gift comes first until it is bought or its time is over, and only then the loop
// gift. Reading has a side effect: a loop gift past its time is cleared from the record.
std::optional<GiftData> GiftCombinationManager::GetGiftsInMainScene() {
  if (Record().IsPurchasedCombinationGift() != 1) {
    const GiftInfo* combination = GetCombinationGiftInfo();
    if (combination && !CheckShowTimeEnd(*combination->Config)) return GetGiftData(*combination->Config);
  }
  CheckCombinationLoopGiftShowTimeEnd();
  const GiftInfo* loop = GetCombinationLoopGiftInfo();
  if (loop && !CheckShowTimeEnd(*loop->Config)) return GetGiftData(*loop->Config);
  return std::nullopt;
}

// --- Popping.

void GiftCombinationManager::TryAutoPopGift(std::function<void()> callback) {
  data::GiftCombination& record = Record();
  const Gift* pop = nullptr;
  // Nothing drawn yet today. The drawn gift needs no further test, as SetCombinationGift already
  // filtered by conditions. If the draw finds none, loop gifts are not tried in this call.
  if (record.ShowCombinationGiftIndex() == -1) {
    SetCombinationGift();
    if (const GiftInfo* combination = GetCombinationGiftInfo()) pop = combination->Config;
  } else if (const GiftInfo* combination = GetCombinationGiftInfo()) {
    // The combination's index stays set after it is bought or over, which is what leads later pops
    // into the loop branch.
    if (record.IsPurchasedCombinationGift() == 1 || CheckShowTimeEnd(*combination->Config)) {
      CheckCombinationLoopGiftShowTimeEnd();
      if (record.ShowDailyCombinationLoopGiftIndex() == -1) {
        SetCombinationLoopGift();
        // A loop gift still in its time pops again only if it meets its conditions now.
        if (const GiftInfo* loop = GetCombinationLoopGiftInfo()) pop = loop->Config;
      } else if (const GiftInfo* loop = GetCombinationLoopGiftInfo(); loop && IsMeetConditions(*loop->Config)) {
        pop = loop->Config;
      }
      if (pop) record.SetDailyCombinationLoopGiftStartShowTime(NowText());
    } else if (IsMeetConditions(*combination->Config)) {
      pop = combination->Config;
    }
  }
  // Must precede GetGiftData, which copies the stored start into the data; the loop branch stamps
  // its own start above for the same reason. Each automatic pop thus restarts the gift's full
  // time.
  if (pop && IsCombination(*pop)) record.SetCombinationGiftStartShowTime(NowText());
  const std::optional<GiftData> data = pop ? GetGiftData(*pop) : std::nullopt;
  if (!data) {
    // The home pop-up chain waits for this callback, so it must run even when there is nothing to
    // pop.
    if (callback) callback();
    return;
  }
  PopGift(true, data, std::move(callback));
}

void GiftCombinationManager::PopGift(bool isAutoPop, const std::optional<GiftData>& data,
                                     std::function<void()> callback) {
  if (!data || !data->Config || !data->Config->gift) {
    if (callback) callback();
    return;
  }
  // A dialog that cannot open records no pop; the manager tells the callback at once.
  const bool opened = Gifts().CreateDialog(isAutoPop, *data, [callback = std::move(callback)](bool) {
    if (callback) callback();
  });
  // Reopening by a tap ends here, leaving counts and listeners untouched.
  if (!opened || !isAutoPop) return;
  const Gift& gift = data->GiftRow();
  Gifts().AddPopTime(gift);
  Gifts().AddPopLevel(gift);
  Gifts().AddAutoPopCount(gift);
  // Sent after the counts are updated; GiftCombinationButton reacts by reading the current gift
  // again.
  foundation::EventDispatcher::DispatchEvent<GiftAutoPopEvent>(this, *data);
}

// Buying the main gift or any associated one marks the whole combination as bought for the day. A
// gift that does not belong to the current choice changes nothing.
void GiftCombinationManager::RemoveGift(const Gift& config) {
  if (IsCombination(config)) {
    const GiftInfo* combination = GetCombinationGiftInfo();
    if (!combination) return;
    const auto& associated = combination->Config->AssociatedGiftIds;
    if (combination->Config->Id == config.Id ||
        std::find(associated.begin(), associated.end(), config.Id) != associated.end())
      Record().SetIsPurchasedCombinationGift(1);
  } else if (config.Type == static_cast<int>(GiftType::DailyCombinationLoop)) {
    const GiftInfo* loop = GetCombinationLoopGiftInfo();
    // Clears the choice, so the home button has no loop gift until the next automatic pop picks
    // one.
    if (loop && loop->Config->Id == config.Id) Record().SetShowDailyCombinationLoopGiftIndex(-1);
  }
}

}  // namespace store
