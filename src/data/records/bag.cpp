#include "data/records/bag.h"

#include <algorithm>
#include <limits>

#include "data/config/cf_const.h"
#include "data/ports/analytics_port.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/format.h"

namespace data {
namespace {

using foundation::DispatcherMgr;
using foundation::EventDispatcher;
using foundation::Format;

constexpr const char* kEntryPrefix = "prop.";

// The sum within the prop's upper bound. A cap of 0 is one that has not loaded, and must not cost the player's energy.
int CappedSum(PropID id, int held, int change) {
  const int energyCap = cf_const::Instance().maxEnergyUpperLimit;
  const int cap = id == PropID::Energy && energyCap > 0 ? energyCap : std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp<int64_t>(int64_t{held} + change, std::numeric_limits<int>::min(), cap));
}

}  // namespace

int Bag::GetProp(PropID id) const { return CountOf(Prop(), ToString(id)); }
int Bag::GetUseNum(PropID id) const { return CountOf(UseNum(), ToString(id)); }
int Bag::GetUseNumTotal(PropID id) const { return CountOf(UseNumTotal(), ToString(id)); }

bool Bag::CanModify(PropID id, int count) const {
  return id == PropID::Energy || count >= 0 || CountAfter(id, count) >= 0;
}

int Bag::CountAfter(PropID id, int count) const { return CappedSum(id, GetProp(id), count); }

bool Bag::Refuse(PropID id, int count, const std::string& place) const {
  if (CanModify(id, count)) return false;
  engine::Log::Error(
      Format("Bag: change of {0} by {1} refused, {2} held (source '{3}')", id, count, GetProp(id), place));
  return true;
}

int Bag::Modify(PropID id, int count, const std::string& place, bool update, const std::string& dillId) {
  // Handlers may change the bag, so the count is read and checked again after each of them.
  if (Refuse(id, count, place)) return GetProp(id);
  EventDispatcher::DispatchEvent<ModifyPropCountEvent>(this, id, count);
  if (!place.empty() && CanModify(id, count)) {
    const int before = GetProp(id);
    const int after = CountAfter(id, count);
    DispatcherMgr::Emit("TrackUpdateItem", id, before, after, place);
    EventDispatcher::DispatchEvent<TrackUpdateItemEvent>(this, id, before, after, place, dillId);
  }
  if (Refuse(id, count, place)) return GetProp(id);

  const int old = GetProp(id);
  SetProp(ToString(id), CountAfter(id, count));
  if (update) ModifyShow(id, old, count);
  if (count < 0 && id != PropID::Energy) CountSpend(id);
  return old;
}

int Bag::Modify(PropID id, int count, const std::string& place, const std::string& dillId) {
  return Modify(id, count, place, true, dillId);
}

// Without this overload a literal deal id would be taken for the update flag.
int Bag::Modify(PropID id, int count, const std::string& place, const char* dillId) {
  return Modify(id, count, place, true, dillId);
}

int Bag::ModifyEnergy(int count, const std::string& place, bool update, const std::string& dillId) {
  return Modify(PropID::Energy, count, place, update, dillId);
}

void Bag::CountSpend(PropID id) {
  SetUseNum(ToString(id), GetUseNum(id) + 1);
  SetUseNumTotal(ToString(id), GetUseNumTotal(id) + 1);
  if (id == PropID::Hint) engine::Service<AnalyticsPort>().FB_Adjust_Hint(GetUseNumTotal(id));
}

void Bag::SetProp(const std::string& key, int value) {
  propField_[key] = value;
  if (Ass()) Ass()->SaveForced(kEntryPrefix + key, value);
}

int Bag::ModifyShow(PropID id, int raw, int count) const {
  const int shown = CappedSum(id, raw, count);
  DispatcherMgr::Emit("Update" + ToString(id), raw, shown);
  return id == PropID::Energy ? raw + count : shown;
}

void Bag::ModifyShow(PropID id) const { ModifyShow(id, GetProp(id), 0); }

std::string Bag::FormatEnergyUnlimitText(int minutes) {
  if (minutes <= 0) return {};
  if (minutes < 60) return Format("{0}m", minutes);
  return minutes % 60 == 0 ? Format("{0}h", minutes / 60) : Format("{0}h {1}m", minutes / 60, minutes % 60);
}

// A map taken from the server may lack some props; their local keys must follow it all the same.
CountByName Bag::StoredProps() const {
  CountByName props = Prop();
  const Bag initial;
  props.insert(initial.Prop().begin(), initial.Prop().end());
  return props;
}

void Bag::ReadLocalData() {
  for (const auto& [name, count] : StoredProps()) {
    propField_[name] = StorageMgr::GetInt(Ass()->LocalKey(kEntryPrefix + name), count);
  }
}

void Bag::WriteLocalData() {
  for (const auto& [name, count] : StoredProps()) StorageMgr::SetInt(Ass()->LocalKey(kEntryPrefix + name), count);
}

void Bag::DelLocalData() {
  for (const auto& entry : StoredProps()) StorageMgr::DelKey(Ass()->LocalKey(kEntryPrefix + entry.first));
}

}  // namespace data
