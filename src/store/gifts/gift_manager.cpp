/*
 * Loads the gift tables into lookup maps, picks the offer to pop at a trigger position, opens its
 * dialog and maintains the home list of timed cash offers. A pop takes the current tier's gifts in
 * row order, keeps the first that passes every check and has a catalogue entry, lists it on the
 * home screen if it qualifies, and records the pop once the dialog is open. Those records feed the
 * cooling and count checks of the next pop. The maps hold pointers into the configuration tables,
 * so Init must run after each load and Clear before the tables go.
 */
#include "store/gifts/gift_manager.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "shell/ui/scene_mgr.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/base_gift_dialog.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/gift_records.h"
#include "store/gifts/gift_time.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace store {

using foundation::Format;
using gift_records::CurrentLevel;
using gift_records::Find;
using gift_records::Record;

GiftManager::GiftManager() = default;

// The maps must be complete before loaded_ turns true, because that flag lets the home list be
// pruned against giftConfigs_. This runs again after every load, while Register acts only the
// first time.
void GiftManager::Init() {
  giftConst_ = data::ConfigManager::GetConfigOrEmpty<store::GiftConst>();
  giftConfigs_.clear();
  // Stores the row's address, valid only while this configuration stays loaded. If two rows share
  // an id, the later one wins.
  for (const Gift& row : data::ConfigManager::GetConfigOrEmpty<GiftConfig>().Rows()) giftConfigs_[row.Id] = &row;
  giftStallsData_.clear();
  for (const GiftStalls& row : data::ConfigManager::GetConfigOrEmpty<GiftStallsConfig>().Rows())
    giftStallsData_[row.Stalls] = row.GiftIds;
  // Configured in hours, kept in seconds: 12 becomes 43200. The widening to 64 bits comes before
  // the multiplication, so a large value cannot overflow an int.
  downStallTimes_.clear();
  for (const int hours : giftConst_.GiftStallsDownTime)
    downStallTimes_.push_back(int64_t{hours} * foundation::TimeUtils::SecondsPerHour);
  // This check and the next only report; giftConst_ keeps the numbers as configured.
  if (giftConst_.GiftStallsMin < 1)
    engine::Log::Error(Format("GiftConst GiftStallsMin:{0} is below 1; read as 1", giftConst_.GiftStallsMin));
  if (std::max(giftConst_.GiftStallsMin, 1) > giftConst_.GiftStallsMax)
    engine::Log::Error(Format("GiftConst GiftStallsMin:{0} is above GiftStallsMax:{1}; read as {1}",
                              giftConst_.GiftStallsMin, giftConst_.GiftStallsMax));
  AddPopConditionGroups();
  AddPropConditionFilters();
  GiftCombinationManager::Instance().Init();
  loaded_ = true;
  Register();
}

// Lowering loaded_ matters as much as emptying the maps: with giftConfigs_ empty, pruning would
// take every listed gift for a deleted one and erase the player's stored home list. giftConst_ and
// downStallTimes_ are held by value and stay.
void GiftManager::Clear() {
  loaded_ = false;
  giftConfigs_.clear();
  giftStallsData_.clear();
  groups_.clear();
  filters_.clear();
}

void GiftManager::Register() {
  // Sets the flag and tests its previous value in one step. Without it, each configuration reload
  // would add another pair of handlers, and one purchase would be counted several times.
  if (std::exchange(isRegisterPurchase_, true)) return;
  StoresMgr::Instance().AddDealPurchase([this](const StoreInfo& config, bool isUserBuy, const std::string& dillId) {
    OnPurchaseSuccess(config, isUserBuy, dillId);
  });
  subscriber_.Subscribe<data::Bag::ModifyPropCountEvent>(
      [this](const data::Bag::ModifyPropCountEvent& evt) { OnAddConsumePropCount(evt.Type(), evt.ChangeValue()); });
}

void GiftManager::RefreshData() {
  DownStall();
  ResetDailyPopConditionData(false);
  GiftCombinationManager::Instance().RefreshData();
}

// --- Choosing an offer.

std::vector<const Gift*> GiftManager::GetGiftConfigs(GiftTriggerPosition position) {
  // Row order is kept and acts as priority, since ChoosePopGift takes the first gift that passes.
  std::vector<const Gift*> gifts;
  const auto ids = giftStallsData_.find(GetCurrentStall());
  if (ids == giftStallsData_.end()) return gifts;
  for (const int id : ids->second) {
    const auto gift = giftConfigs_.find(id);
    // A tier may name an id that has no gift row. It is logged and skipped, and the rest of the
    // tier still gets its chance.
    if (gift == giftConfigs_.end()) {
      engine::Log::Error(Format("get gift config error. no find gift config. Id:{0}", id));
      continue;
    }
    if (std::ranges::find(gift->second->TriggerPositions, static_cast<int>(position)) !=
        gift->second->TriggerPositions.end())
      gifts.push_back(gift->second);
  }
  return gifts;
}

bool GiftManager::IsMeetConditions(const Gift& gift) {
  // A cash offer cannot be paid for until the purchase service is ready, so it is held back until
  // then; other gifts do not wait.
  if (gift.IsCash() && !IAPManager::Instance().IsInitialized()) return false;
  return CheckGiftInValidTime(gift) && CheckHasRemainingBuyCount(gift) && CheckHasRemainingAutoPopCount(gift) &&
         !CheckGiftInCooling(gift, CurrentLevel()) && CheckMeetPopConditions(gift);
}

bool GiftManager::CheckGiftInValidTime(const Gift& gift) {
  using foundation::DateTime;
  // This is midnight at the start of the day, so the period is tested by whole days, not by the
  // current hour.
  const DateTime today = DateTime::Today();
  // An empty list or a leading -1 means every weekday.
  const bool everyDay = gift.ShowWeek.empty() || gift.ShowWeek.front() == -1 ||
                        std::ranges::find(gift.ShowWeek, today.DayOfWeek()) != gift.ShowWeek.end();
  if (!everyDay) return false;
  const std::vector<std::string> period = foundation::Split(gift.ShowTime, '-');
  // Text that does not split into exactly two parts sets no limit.
  if (period.size() != 2) return true;
  const auto bound = [&](const std::string& text) {
    using foundation::TimeUtils;
    if (const auto date = DateTime::TryParseExact(text, TimeUtils::TimeFormatDate, foundation::DateTimeKind::Local))
      return *date;
    engine::Log::Error(Format("check gift in valid time error. giftId：{0} Msg:ShowTime \"{1}\" is no date",
                              gift.Id, gift.ShowTime));
    // An unreadable date counts as the present moment, which is normally later than today's
    // midnight. An unreadable start therefore closes the gift, and an unreadable end leaves it
    // open.
    return DateTime::Now();
  };
  // The start day is included and the end day is not: a period from the 1st to the 5th shows the
  // gift on the 1st through the 4th.
  return bound(period[0]) <= today && today < bound(period[1]);
}

bool GiftManager::CheckHasRemainingBuyCount(const Gift& gift) {
  // A negative limit means unlimited. A limit of 0 blocks the gift, as 0 bought is not below 0.
  if (gift.CanBuyCount < 0) return true;
  return Find(Record().GiftsBoughtCount(), gift.Id).value_or(0) < gift.CanBuyCount;
}

bool GiftManager::CheckHasRemainingAutoPopCount(const Gift& gift) {
  if (gift.CanAutoPopCount < 0) return true;
  return Find(Record().GiftsAutoPopCount(), gift.Id).value_or(0) < gift.CanAutoPopCount;
}

// Any one rule that still holds is enough to block the gift. A gift that has never popped has no
// stored time or level and is not cooling, and a rule value below 1 is switched off.
bool GiftManager::CheckGiftInCooling(const Gift& gift, int currentLevel) {
  const data::GiftStalls& record = Record();
  const auto lastTime = Find(record.GiftsLastPopTime(), gift.Id);
  const auto lastLevel = Find(record.GiftsLastPopLevel(), gift.Id);
  for (const auto& [type, value] : gift.PopCd) {
    if (value < 1) continue;
    switch (static_cast<GiftPopCdType>(type)) {
      case GiftPopCdType::IntervalMinute:
        // With a value of 30 and a last pop at second 1000, the gift is blocked up to second 2799
        // and free at 2800.
        if (lastTime && UtcNowSeconds() < *lastTime + int64_t{value} * foundation::TimeUtils::SecondsPerMinute)
          return true;
        break;
      case GiftPopCdType::IntervalDays:
        // Compares day numbers, not spans of 24 hours. With a value of 1, a gift popped late on
        // day 100 is free as soon as day 101 begins.
        if (lastTime && LocalDayOfUtc(UtcNowSeconds()) - LocalDayOfUtc(*lastTime) < value) return true;
        break;
      case GiftPopCdType::IntervalLevelCount:
        // The boundary level is still blocked: popped at level 10 with a value of 3, the gift
        // waits through level 13 and is free at 14.
        if (lastLevel && currentLevel - *lastLevel <= value) return true;
        break;
      default:
        engine::Log::Error(Format("check gift in cooling error. invalid GiftPopCdType:{0}", type));
    }
  }
  return false;
}

// A gift that meets its conditions but has no selling entry is logged and passed over, so a
// returned gift always had an entry. PoppedData relies on that.
const Gift* GiftManager::ChoosePopGift(GiftTriggerPosition position) {
  for (const Gift* gift : GetGiftConfigs(position)) {
    if (!IsMeetConditions(*gift)) continue;
    if (!EntryOf(*gift)) {
      engine::Log::Error("get store info error. no find store info or no find gift config " +
                         Format("StoreId：{0}", gift->StoreId));
      continue;
    }
    return gift;
  }
  return nullptr;
}

// Dereferences the entry unchecked, so pass only a gift that ChoosePopGift returned.
GiftData GiftManager::PoppedData(const Gift& gift) {
  GiftData data = GiftData::Of(gift, *EntryOf(gift));
  // Changes the stored home list as well as returning a flag. It must come before the start time
  // is read: it prunes an expired listing and may list the gift afresh, and reading first would
  // return the old start.
  data.IsShowContinueTime = AddGiftToMainScene(gift);
  data.StartShowTimeInMainScene = GetStartShowTimeInMainScene(gift);
  return data;
}

// Opens no dialog and counts no pop, yet the chosen gift may still join the home list through
// PoppedData.
std::optional<GiftData> GiftManager::GetPopGift(GiftTriggerPosition position) {
  const Gift* gift = ChoosePopGift(position);
  return gift ? std::optional(PoppedData(*gift)) : std::nullopt;
}

bool GiftManager::TryAutoPopGift(GiftTriggerPosition position) { return AutoPopGift(position, [](bool) {}); }

bool GiftManager::TryAutoPopGift(GiftTriggerPosition position, std::function<void()> callback) {
  return AutoPopGift(position, [callback = std::move(callback)](bool) {
    if (callback) callback();
  });
}

bool GiftManager::TryAutoPopGift(GiftTriggerPosition position, std::function<void(bool)> callback) {
  return AutoPopGift(position, std::move(callback));
}

bool GiftManager::AutoPopGift(GiftTriggerPosition position, std::function<void(bool)> callback) {
  const Gift* gift = ChoosePopGift(position);
  if (!gift) {
    if (callback) callback(false);
    return false;
  }
  // A dialog that cannot open leaves no trace: no counts, no home listing.
  const bool wasListed = Record().GiftsShowInMainScene().contains(gift->Id);
  const GiftData data = PoppedData(*gift);
  // On failure CreateDialog has already told the callback, which was moved into it, so this branch
  // must not call it again.
  if (!CreateDialog(true, data, std::move(callback))) {
    // Undoes only a listing made by this pop; one that was there before stays.
    if (!wasListed) RemoveGiftFromMainScene(*gift);
    return false;
  }
  // Counted only after the dialog is open, and before the event, so its listeners find the records
  // up to date.
  AddPopTime(*gift);
  AddPopLevel(*gift);
  AddAutoPopCount(*gift);
  foundation::EventDispatcher::DispatchEvent<GiftAutoPopEvent>(this, data);
  return true;
}

bool GiftManager::CreateDialog(bool isAutoPop, const GiftData& data, std::function<void(bool)> callback) {
  const std::string path = BaseGiftDialog::kFolder + data.GiftRow().PopTemplate;
  shell::LayerContent* content = shell::SceneMgr::AddTopNode(path);
  auto* dialog = dynamic_cast<BaseGiftDialog*>(content);
  // The layer may be the dialog itself or carry it as a component, so both are tried.
  if (!dialog && content) dialog = content->Object().GetComponent<BaseGiftDialog>();
  if (!dialog) {
    engine::Log::Error(Format("Gift {0}: {1} is no gift dialog; nothing opens", data.GiftRow().Id, path));
    // The layer was already added on top; without closing it, something that is no gift dialog
    // would stay on screen.
    if (content) content->Close();
    if (callback) callback(false);
    return false;
  }
  dialog->Init(isAutoPop, data, std::move(callback));
  return true;
}

void GiftManager::PopGift(const std::optional<GiftData>& data, std::function<void(bool)> callback) {
  if (data) {
    CreateDialog(false, *data, std::move(callback));
  } else if (callback) {
    callback(false);
  }
}

void GiftManager::AddPopTime(const Gift& gift) { Record().SetGiftsLastPopTime(gift.Id, UtcNowSeconds()); }
void GiftManager::AddPopLevel(const Gift& gift) { Record().SetGiftsLastPopLevel(gift.Id, CurrentLevel()); }
void GiftManager::AddAutoPopCount(const Gift& gift) {
  // Unlimited gifts keep no count, and AddBuyCount follows the same rule.
  if (gift.CanAutoPopCount < 0) return;
  Record().SetGiftsAutoPopCount(gift.Id, Find(Record().GiftsAutoPopCount(), gift.Id).value_or(0) + 1);
}
void GiftManager::AddBuyCount(const Gift& gift) {
  if (gift.CanBuyCount < 0) return;
  Record().SetGiftsBoughtCount(gift.Id, Find(Record().GiftsBoughtCount(), gift.Id).value_or(0) + 1);
}

// --- The home list.

bool GiftManager::AddGiftToMainScene(const Gift& gift) {
  // Only cash gifts with a positive display time are listed with a countdown.
  if (!gift.IsCash() || gift.ContinueTime <= 0) return false;
  // Pruning first lets an expired offer free its slot for this one.
  CheckGiftShowTimeEndInMainScene();
  const data::TimeById& listed = Record().GiftsShowInMainScene();
  // Tested before the limit, so a listed gift still reports true when the list is full. Its start
  // time is left alone, so popping again does not restart the countdown.
  if (listed.contains(gift.Id)) return true;
  if (static_cast<int>(listed.size()) >= MaxShowCountInMainScene) return false;
  Record().SetGiftsShowInMainScene(gift.Id, UtcNowSeconds());
  return true;
}

void GiftManager::CheckGiftShowTimeEndInMainScene() {
  // Until the tables are loaded, a missing row says nothing about whether the gift still exists.
  if (!loaded_) return;
  data::TimeById listed = Record().GiftsShowInMainScene();
  const int64_t now = UtcNowSeconds();
  const bool removed = std::erase_if(listed, [&](const auto& entry) {
                         const Gift* gift = Find(giftConfigs_, entry.first).value_or(nullptr);
                         // Removes gifts whose row is gone, whose display time was withdrawn, or
                         // whose time is up; the final second itself counts as expired.
                         return !gift || gift->ContinueTime <= 0 || now >= entry.second + GiftData::GetContinueTime(*gift);
                       }) > 0;
  // The edited copy replaces the whole stored map, and only when something was removed, which
  // spares a needless write.
  if (removed) Record().SetGiftsShowInMainScene(std::move(listed));
}

std::vector<GiftData> GiftManager::GetGiftsInMainScene() {
  CheckGiftShowTimeEndInMainScene();
  std::vector<GiftData> gifts;
  for (const auto& [id, start] : Record().GiftsShowInMainScene()) {
    const Gift* gift = Find(giftConfigs_, id).value_or(nullptr);
    const StoreInfo* config = gift ? EntryOf(*gift) : nullptr;
    // A gift without a selling entry is hidden but keeps its stored listing and its start time.
    if (!config) continue;
    GiftData data = GiftData::Of(*gift, *config);
    data.IsShowContinueTime = true;
    data.StartShowTimeInMainScene = start;
    gifts.push_back(data);
  }
  return gifts;
}

void GiftManager::RemoveGiftFromMainScene(const Gift& gift) {
  data::TimeById listed = Record().GiftsShowInMainScene();
  if (listed.erase(gift.Id) > 0) Record().SetGiftsShowInMainScene(std::move(listed));
}

int64_t GiftManager::GetStartShowTimeInMainScene(const Gift& gift) {
  // A gift that is not listed, such as one bought with gold, gets the current time.
  return Find(Record().GiftsShowInMainScene(), gift.Id).value_or(UtcNowSeconds());
}

}  // namespace store
