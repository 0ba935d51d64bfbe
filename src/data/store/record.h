#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/field.h"

namespace data {

class IAssembleDB;

// Base of the persistent player records (see record_macros.h). A record without a store link
// is a plain value: its setters only assign.
class Record {
 public:
  Record() = default;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  virtual ~Record() = default;

  virtual std::string_view RecordName() const = 0;
  // The persistent fields in declaration order.
  virtual std::span<const FieldInfo> Fields() const = 0;
  // Gives every field its initial value; saves nothing.
  virtual void InitData() = 0;

  // A field that holds what was already granted. Where some of its entries cannot be read, the readable ones are
  // kept, never the whole dropped for its first value: an unreadable entry with a key or place of its own counts as
  // `claimed`; where what the entries held is unknown, the record counts it as claimed in ClaimUnreadable.
  struct GrantField {
    std::string_view name;
    std::optional<int> claimed;
  };
  virtual std::span<const GrantField> GrantFields() const { return {}; }
  const GrantField* FindGrant(std::string_view name) const;

  // The fields whose stored value tells which period (an issue, a day, a start, a level mark) the record's claims and
  // counts belong to. One that cannot be read keeps its first value and is marked, and the claims and counts read
  // beside it stay: the feature, which knows what runs now, puts the current period in its place with TakePeriod.
  virtual std::span<const std::string_view> PeriodFields() const { return {}; }
  // Only for a marked field: stores `current` in its place, or with none (the period it held is over) the value it
  // has, logs that by file and key, and is true. Setting the field clears its mark too.
  bool TakePeriod(std::string_view field, std::optional<int64_t> current);
  bool PeriodUnreadable(std::string_view field) const;

  const FieldInfo* FindField(std::string_view name) const;
  IAssembleDB* Ass() const { return ass_; }

  // One member per persistent field.
  Json ToJson() const;
  // The fields that the game service keeps.
  Json RemoteToJson() const;
  // Assigns the fields that `json` names, in memory. False when it is no object or a member does not
  // fit its field; such a member is logged and its field left alone. A map's entries are taken one by one:
  // one that does not fit is logged by its key and left out, the others are kept.
  bool FromJson(const Json& json);

 protected:
  // Run after the store's pass over the fields, for values kept under keys of their own.
  virtual void ReadLocalData() {}
  // Once every field is read: the grant field's unreadable `entries` (as GrantRead names them) held what is unknown;
  // the record makes sure that nothing they may have held is granted again.
  virtual void ClaimUnreadable(std::string_view /*field*/, const std::vector<std::string>& /*entries*/) {}
  virtual void WriteLocalData() {}
  virtual void DelLocalData() {}

  void SaveField(std::string_view field);
  void SaveEntry(std::string_view field, const std::string& key, int64_t value);
  void SaveEntry(std::string_view field, int key, int64_t value);

 private:
  friend class IAssembleDB;
  template <class T>
  friend class DBList;

  bool IsPeriodField(std::string_view name) const;
  void MarkPeriod(std::string_view field, bool unreadable);

  IAssembleDB* ass_ = nullptr;
  std::vector<std::string_view> unreadablePeriods_;
};

}  // namespace data
