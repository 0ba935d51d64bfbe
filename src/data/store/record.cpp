/*
 * Looks up a record's fields by name in the tables its subclass supplies, converts them to and
 * from JSON through each field's codec, and passes changed fields to the linked store. FromJson
 * assigns in memory and saves nothing itself; SaveField and SaveEntry do the saving, and reach the
 * store only when the record has a link. The record also lists the period fields whose stored
 * value could not be read. TakePeriod accepts a field while it is on that list, and SaveField
 * takes it off.
 */
#include "data/store/record.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"

namespace data {

const Record::GrantField* Record::FindGrant(std::string_view name) const {
  for (const GrantField& grant : GrantFields()) {
    if (grant.name == name) return &grant;
  }
  return nullptr;
}

bool Record::IsPeriodField(std::string_view name) const {
  // The iterators come from two separate calls, so an override must return a view of the same
  // array each time.
  return std::ranges::find(PeriodFields(), name) != PeriodFields().end();
}

bool Record::PeriodUnreadable(std::string_view field) const {
  return std::ranges::find(unreadablePeriods_, field) != unreadablePeriods_.end();
}

void Record::MarkPeriod(std::string_view field, bool unreadable) {
  // Erasing first keeps a field that is marked twice in the list once. The list holds views, not
  // copies, so the name passed in must outlive the mark.
  std::erase(unreadablePeriods_, field);
  if (unreadable) unreadablePeriods_.push_back(field);
}

bool Record::TakePeriod(std::string_view field, std::optional<int64_t> current) {
  const FieldInfo* info = FindField(field);
  if (!info || !PeriodUnreadable(field)) return false;
  std::vector<std::string> misfits;
  // A value the codec refuses leaves the mark in place, so the feature can try again. Without
  // `current` the codec is skipped and the value the field already has is the one saved below.
  if (current && !info->codec.FromJson(Json(*current), info->In(*this), misfits)) return false;
  StorageMgr::ReportPeriodTaken(ass_ ? ass_->LocalKey(field) : std::string(RecordName()) + "." + std::string(field),
                                current);
  SaveField(field);
  MarkPeriod(field, false);
  return true;
}

const FieldInfo* Record::FindField(std::string_view name) const {
  for (const FieldInfo& field : Fields()) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

Json Record::ToJson() const {
  Json json = Json::object();
  for (const FieldInfo& field : Fields()) json[field.name] = field.codec.ToJson(field.In(*this));
  return json;
}

Json Record::RemoteToJson() const {
  Json json = ToJson();
  for (const FieldInfo& field : Fields()) {
    if (!field.IsRemote()) json.erase(field.name);
  }
  return json;
}

bool Record::FromJson(const Json& json) {
  const std::string name(RecordName());
  if (!json.is_object()) {
    engine::Log::Error("player data: the copy of record " + name + " is not a JSON object");
    return false;
  }
  bool complete = true;
  const auto misfit = [&](const std::string& key) {
    engine::Log::Error("player data: JSON member " + name + "." + key + " does not fit its field");
    complete = false;
  };
  // Grant fields with unknown contents wait here until the loop is done: a claim made earlier
  // could be overwritten by a field read after it.
  std::vector<std::pair<std::string_view, std::vector<std::string>>> unknown;
  for (const FieldInfo& field : Fields()) {
    const auto member = json.find(field.name);
    // An absent member keeps the field's present value and does not count as a misfit.
    if (member == json.end()) continue;
    if (const GrantField* grant = FindGrant(field.name)) {
      const GrantRead read = field.codec.GrantsFromJson(*member, field.In(*this), grant->claimed);
      // An empty key stands for the whole member and is logged as "record.field"; a key "3" is
      // logged as "record.field.3".
      for (const std::string& key : read.unreadable)
        misfit(key.empty() ? std::string(field.name) : std::string(field.name) + "." + key);
      if (read.unknown) unknown.emplace_back(field.name, read.unreadable);
      continue;
    }
    std::vector<std::string> misfits;
    if (!field.codec.FromJson(*member, field.In(*this), misfits)) misfit(std::string(field.name));
    for (const std::string& key : misfits) misfit(std::string(field.name) + "." + key);
  }
  for (const auto& [field, entries] : unknown) ClaimUnreadable(field, entries);
  return complete;
}

void Record::SaveField(std::string_view field) {
  MarkPeriod(field, false);
  if (ass_) ass_->Save(field);
}

void Record::SaveEntry(std::string_view field, const std::string& key, int64_t value) {
  // Key "Money" of field "prop" is saved as "prop.Money", the form in which DataInfo tells entries
  // from whole fields.
  if (ass_) ass_->Save(std::string(field) + "." + key, value);
}

void Record::SaveEntry(std::string_view field, int key, int64_t value) { SaveEntry(field, std::to_string(key), value); }

}  // namespace data
