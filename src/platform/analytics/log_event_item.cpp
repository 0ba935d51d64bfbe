/*
 * Turns changes of the bag's counts into analytics events. Init hooks the shared instance to the
 * event dispatcher, and each TrackUpdateItemEvent then flows into TrackUpdateItem, which compares
 * the old and new counts to pick the event. Free uses and gifts are reported by direct calls
 * instead. The analytics port holds the event being built, so one event must be sent before the
 * next is begun.
 */
#include "platform/analytics/log_event_item.h"

#include "engine/services.h"
#include "foundation/events/event_dispatcher.h"

namespace platform {
namespace {

using data::PropID;

data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

std::string DealId(const std::string& dillId) { return dillId.empty() ? "None" : dillId; }

}  // namespace

LogEventItem& LogEventItem::I() { return engine::Service<LogEventItem>(); }

void LogEventItem::Init() {
  LogEventItem& item = I();
  if (std::exchange(item.subscribed_, true)) return;
  // The handler keeps a reference to the instance, which must therefore outlive the registration.
  foundation::EventDispatcher::Register<data::TrackUpdateItemEvent>(
      &item, [&item](const data::TrackUpdateItemEvent& e) {
        item.TrackUpdateItem(e.propID(), e.oldCount(), e.nowCOunt(), e.splace(), e.dillId());
      });
}

void LogEventItem::TrackUpdateItem(PropID id, int oldCount, int nowCount, const std::string& s_place,
                                   const std::string& dillId) {
  if (oldCount == nowCount) return;
  const std::string deal = DealId(dillId);
  const std::string type = data::ToString(id);
  data::AnalyticsPort& log = Log();
  // The new count goes out as a user property first, so even a fall in energy, which sends no
  // event below, updates it.
  log.Track("").Add(type, nowCount).UserSet();

  if (id == PropID::EnergyTime) {
    // The amount comes from CacheEnergyTime, not from the counts, so it has to be set before the
    // bag changes. This branch does not return: an Item_Get or Item_Use event follows.
    log.Track("Get_Energy").Add("EnergyCount", CacheEnergyTime).Add("ItemType", "EnergyTime");
    log.Add("EnergyType", "Time").Add("Type", s_place).Add("Dill_ID", deal).ResourceVersion().CommonAttr(false);
    log.Send(false);
  } else if (id == PropID::Energy) {
    if (nowCount < oldCount) return;
    log.Track("Get_Energy").Add("Type", s_place).Add("EnergyType", "Num").Add("EnergyCount", nowCount - oldCount);
    log.Add("Dill_ID", deal).CommonAttr(true).ResourceVersion().Send(false);
    return;
  }

  // Equal counts have already left, so the differences sent are positive: money from 100 to 70
  // sends Coins_Use with 30, a prop from 3 to 5 sends Item_Get with 2.
  if (id != PropID::Money) {
    if (nowCount < oldCount) {
      log.Track("Item_Use").Add("ItemType", type).Add("UseType", "Num").ResourceVersion().CommonAttr(false);
    } else {
      log.Track("Item_Get").Add("ItemNum", nowCount - oldCount).Add("ItemType", type).Add("Type", s_place);
      log.Add("UseType", "Num").Add("Dill_ID", deal).ResourceVersion().CommonAttr(false);
    }
  } else if (nowCount < oldCount) {
    log.Track("Coins_Use").Add("CoinNum", oldCount - nowCount).Add("Type", s_place).ResourceVersion().CommonAttr(true);
  } else {
    log.Track("Coins_Get").Add("CoinNum", nowCount - oldCount).Add("Type", s_place).Add("Dill_ID", deal);
    log.ResourceVersion().CommonAttr(true);
  }
  log.Send(false);
}

void LogEventItem::UsingItemOnFree(const std::string& itemType) {
  Log()
      .Track("Item_Use")
      .Add("ItemType", itemType)
      .Add("UseType", "Free")
      .CommonAttr(false)
      .ResourceVersion()
      .Send(false);
}

void LogEventItem::GetItemOnFree(int number, const std::string& itemType, const std::string& dillId) {
  data::AnalyticsPort& log = Log();
  log.Track("Item_Get").Add("ItemNum", number).Add("ItemType", itemType).Add("Type", "ReviveItem");
  log.Add("UseType", "Free").Add("Dill_ID", DealId(dillId)).CommonAttr(false).ResourceVersion().Send(false);
}

}  // namespace platform
