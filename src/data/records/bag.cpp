#include "data/records/bag.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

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
// The names of every stored count, written with them, so that a count under any name is read back.
constexpr const char* kNamesKey = "propKeys";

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
  const bool starsChange = key == ToString(PropID::Star) && CountOf(Prop(), key) != value;
  propField_[key] = value;
  if (Ass()) {
    const auto together = StorageMgr::Together();
    if (!storedNames_.contains(key)) WriteNames(StoredProps());
    Ass()->SaveForced(kEntryPrefix + key, value);
  }
  // The star counts on screen follow the bag's, however it changed.
  if (starsChange) DispatcherMgr::Emit("Update_SumStar");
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

std::set<std::string> Bag::ReadNames() const {
  const std::string key = Ass()->LocalKey(kNamesKey);
  std::set<std::string> names;
  if (!StorageMgr::IsHave(key)) return names;
  const Json list = StorageMgr::GetObject(key, "[]");
  bool readable = list.is_array();
  for (const Json& name : readable ? list : Json::array()) {
    if (name.is_string())
      names.insert(name.get<std::string>());
    else
      readable = false;
  }
  if (!readable) StorageMgr::ReportUnreadable(key);
  return names;
}

void Bag::WriteNames(const CountByName& props) {
  Json list = Json::array();
  storedNames_.clear();
  for (const auto& entry : props) {
    list.push_back(entry.first);
    storedNames_.insert(entry.first);
  }
  StorageMgr::SetObject(Ass()->LocalKey(kNamesKey), list);
}

void Bag::ReadLocalData() {
  CountByName props = StoredProps();
  for (const std::string& name : ReadNames()) props.emplace(name, 0);
  for (const auto& [name, count] : props)
    propField_[name] = StorageMgr::GetInt(Ass()->LocalKey(kEntryPrefix + name), count);
  storedNames_.clear();
  for (const auto& entry : props) storedNames_.insert(entry.first);
}

// A count that the map no longer holds (the server's copy lacked it) leaves local storage too.
void Bag::WriteLocalData() {
  const CountByName props = StoredProps();
  const auto together = StorageMgr::Together();
  for (const std::string& name : storedNames_)
    if (!props.contains(name)) StorageMgr::DelKey(Ass()->LocalKey(kEntryPrefix + name));
  for (const auto& [name, count] : props) StorageMgr::SetInt(Ass()->LocalKey(kEntryPrefix + name), count);
  WriteNames(props);
}

void Bag::DelLocalData() {
  std::set<std::string> names = ReadNames();
  names.merge(storedNames_);
  for (const auto& entry : StoredProps()) names.insert(entry.first);
  const auto together = StorageMgr::Together();
  for (const std::string& name : names) StorageMgr::DelKey(Ass()->LocalKey(kEntryPrefix + name));
  StorageMgr::DelKey(Ass()->LocalKey(kNamesKey));
  storedNames_.clear();
}

}  // namespace data
