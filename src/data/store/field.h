#pragma once
// One row of a record's field table.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class Record;

using Json = nlohmann::json;
using CountById = std::map<int, int>;
using TimeById = std::map<int, int64_t>;
using CountByName = std::map<std::string, int>;

// The entry of that name; 0 when there is none.
inline int CountOf(const CountByName& counts, const std::string& name) {
  const auto found = counts.find(name);
  return found == counts.end() ? 0 : found->second;
}

enum class DBStoreType {
  None,       // in memory only
  Save,       // stored; deleted with the record's local copy
  Permanent,  // stored; outlives the record's local copy
};

enum class DBPutType {
  Local,   // never leaves the device
  Remote,  // kept by the game service too
};

// How the read of a field that holds what was granted went: the entries that could not be read (their keys, or
// places in a list; "" for the whole value), and whether some of them could not be counted as claimed where they
// stood, so that what they held is unknown.
struct GrantRead {
  std::vector<std::string> unreadable;
  bool unknown = false;
};

// Reads and writes the values of one field type. A read that fails leaves the value as it was. From JSON a map
// is read member by member, keeping those that fit and naming the others in `misfits`; a stored one is whole.
class FieldCodec {
 public:
  virtual ~FieldCodec() = default;
  virtual Json ToJson(const void* value) const = 0;
  virtual bool FromJson(const Json& json, void* value, std::vector<std::string>& misfits) const = 0;
  virtual void Store(const std::string& key, const void* value) const = 0;
  virtual bool Load(const std::string& key, void* value) const = 0;
  virtual void Copy(const void* from, void* to) const = 0;
  // A value that holds what was granted, entry by entry: the readable entries are kept, and an unreadable one with a
  // key or place of its own takes `claimed` where that is given. A value that cannot be read at all is left alone.
  virtual GrantRead GrantsFromJson(const Json& json, void* value, std::optional<int> claimed) const = 0;
  virtual GrantRead LoadGrants(const std::string& key, void* value, std::optional<int> claimed) const = 0;
};

// Defined for the field types listed in field_codec.cpp.
template <class T>
const FieldCodec& CodecOf();

// Compact JSON text; bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);
std::string JsonText(const FieldCodec& codec, const void* value);

struct FieldInfo {
  std::string_view name;
  DBStoreType kStore;
  DBPutType kPut;
  const FieldCodec& codec;
  void* (*address)(Record&);

  void* In(Record& record) const { return address(record); }
  const void* In(const Record& record) const { return address(const_cast<Record&>(record)); }
  bool IsStored() const { return kStore != DBStoreType::None; }
  bool IsRemote() const { return kPut == DBPutType::Remote; }
};

}  // namespace data
