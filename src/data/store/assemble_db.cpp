/*
 * Connects one record to local storage and to its upload queue. A save finds the field by name,
 * stores it whole under "Record.field" and, for a remote field, queues the value. Loading runs the
 * other way: values come in through the field codecs, and what an unreadable grant entry leaves
 * unknown is handed to the record once its fields are read. SetData copies in memory and stores
 * nothing.
 */
#include "data/store/assemble_db.h"

#include "data/store/dispatch_servlet.h"
#include "data/store/storage_mgr.h"
#include "data/sync/upload_queue.h"
#include "engine/log.h"

namespace data {

// The name is taken from the record before data_ receives the pointer, which holds because sDBName
// is declared first in the class.
IAssembleDB::IAssembleDB(IDispatchServlet& dispatch, std::unique_ptr<Record> data, const std::string& name)
    : sDBName(name.empty() ? std::string(data->RecordName()) : name),
      data_(std::move(data)),
      uploads_(std::make_unique<UploadQueue>(dispatch, sDBName)) {
  data_->ass_ = this;
}

// Defined here, where UploadQueue is complete, as the unique_ptr member needs.
IAssembleDB::~IAssembleDB() = default;

std::string IAssembleDB::LocalKey(std::string_view key) const { return sDBName + "." + std::string(key); }

void IAssembleDB::Save(std::string_view field) {
  if (const FieldInfo* info = data_->FindField(field)) Save(std::string(field), info->codec.ToJson(info->In(*data_)));
}

void IAssembleDB::Save(const std::string& key, const Json& value) {
  // Without a dot, find gives npos and the whole key is the field name; "a.b" gives "a".
  const std::string name = key.substr(0, key.find('.'));
  const FieldInfo* field = data_->FindField(name);
  if (!field || !field->IsStored()) return;
  // Keys only: values include the bearer token and personal fields.
  engine::Log::Info("AssembleDB<T> Add  sfield:" + name + "   key:" + key + "   alias:" + LocalKey(name));
  const auto together = StorageMgr::Together();
  Write(*field);
  if (field->IsRemote()) Send(key, value);
}

void IAssembleDB::SaveForced(const std::string& key, int value) {
  const auto together = StorageMgr::Together();
  // This picks the template overload, which needs no field of that name and skips the
  // unreadable-period check.
  Write(key, value);
  Send(key, value);
}

void IAssembleDB::Send(const std::string& key, const Json& value) { uploads_->Send({{key, value}}); }

const std::map<std::string, Json>& IAssembleDB::DataCache() const { return uploads_->DataCache(); }

void IAssembleDB::Write(const FieldInfo& field) {
  // A period that could not be read stays as stored, never overwritten by a first value, until its feature takes
  // the current one.
  if (data_->PeriodUnreadable(field.name)) return;
  field.codec.Store(LocalKey(field.name), field.In(*data_));
}

void IAssembleDB::Write(std::string_view field) {
  if (const FieldInfo* info = data_->FindField(field)) Write(*info);
}

std::optional<std::vector<std::string>> IAssembleDB::Read(const FieldInfo& field) {
  const std::string key = LocalKey(field.name);
  // A missing key is no damage: the field keeps the value it already has.
  if (!StorageMgr::IsHave(key)) return std::nullopt;
  const Record::GrantField* grant = data_->FindGrant(field.name);
  if (!grant) {
    const bool read = field.codec.Load(key, field.In(*data_));
    const bool period = data_->IsPeriodField(field.name);
    // The outcome is passed on after a good read too, not just after a failed one.
    if (period) data_->MarkPeriod(field.name, !read);
    if (!read) period ? StorageMgr::ReportUnreadablePeriod(key) : StorageMgr::ReportUnreadable(key);
    return std::nullopt;
  }
  GrantRead read = field.codec.LoadGrants(key, field.In(*data_), grant->claimed);
  if (!read.unreadable.empty()) StorageMgr::ReportUnreadableGrants(key, read.unreadable, read.unknown);
  if (!read.unknown) return std::nullopt;
  return std::move(read.unreadable);
}

void IAssembleDB::ReadValue(std::string_view field) {
  const FieldInfo* info = data_->FindField(field);
  if (!info) return;
  if (const auto unknown = Read(*info)) data_->ClaimUnreadable(info->name, *unknown);
}

void IAssembleDB::ReadLocalData() {
  std::vector<std::pair<std::string_view, std::vector<std::string>>> unknown;
  for (const FieldInfo& field : data_->Fields())
    if (auto entries = Read(field)) unknown.emplace_back(field.name, std::move(*entries));
  // Claims wait until the loop is done, since a later field's read could otherwise overwrite what
  // a claim changed.
  for (const auto& [field, entries] : unknown) data_->ClaimUnreadable(field, entries);
  data_->ReadLocalData();
}

void IAssembleDB::WriteLocalData() {
  for (const FieldInfo& field : data_->Fields()) {
    if (field.IsStored()) Write(field);
  }
  data_->WriteLocalData();
}

void IAssembleDB::DelLocalData() {
  for (const FieldInfo& field : data_->Fields()) {
    if (field.kStore != DBStoreType::Permanent) StorageMgr::DelKey(LocalKey(field.name));
  }
  data_->DelLocalData();
}

void IAssembleDB::SetData(const Record& other) {
  Record& own = *data_;
  // Both sides are addressed through this record's field table with untyped pointers, so the
  // classes must match exactly.
  if (typeid(other) != GetClsType()) {
    engine::Log::Error("player data: " + sDBName + " cannot take the fields of " + std::string(other.RecordName()));
    return;
  }
  for (const FieldInfo& field : own.Fields()) {
    if (field.IsRemote()) field.codec.Copy(field.In(other), field.In(own));
  }
}

}  // namespace data
