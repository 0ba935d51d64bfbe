#pragma once
// Reads the service's reply records the way its serialiser writes them: members match their field's name in
// any letter case, a missing member keeps the field's default, and objects keep the order of the text. A member
// of the wrong type, or a date that cannot be read, also keeps the default and is noted once per reply.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/time/date_time.h"

namespace online {

using OrderedJson = nlohmann::ordered_json;

// A JSON object read as a list of entries in the service's order.
template <class T>
using KeyedList = std::vector<std::pair<std::string, T>>;

// ISO 8601 with "Z", an offset or no zone (taken as UTC), with or without fractions: the UTC instant.
std::optional<foundation::DateTime> ParseUtcTime(std::string_view text);

class RecordReader {
 public:
  // The keys of the members that could not be read.
  using Faults = std::set<std::string>;

  RecordReader(const OrderedJson& object, std::string path, Faults& faults)
      : object_(object), path_(std::move(path)), faults_(faults) {}

  void Read(const char* key, std::string& field) const;
  // A text of at most `limit` characters: a longer one is cut there, and logged.
  void Read(const char* key, std::string& field, std::size_t limit) const;
  void Read(const char* key, std::optional<std::string>& field) const;
  void Read(const char* key, int& field) const;
  void Read(const char* key, int64_t& field) const;
  void Read(const char* key, bool& field) const;
  void Read(const char* key, foundation::DateTime& field) const;
  void Read(const char* key, std::vector<std::string>& field) const;
  // A record: found through ReadRecord(const RecordReader&, T&).
  template <class T>
  void Read(const char* key, T& field) const {
    if (const OrderedJson* member = Object(key)) ReadRecord(RecordReader(*member, Path(key), faults_), field);
  }
  template <class T>
  void Read(const char* key, KeyedList<T>& field) const {
    const OrderedJson* member = Object(key);
    if (!member) return;
    for (const auto& [name, value] : member->items()) {
      if (!value.is_object()) {
        Fault(Path(key) + "." + name);
        continue;
      }
      T entry{};
      ReadRecord(RecordReader(value, Path(key) + "." + name, faults_), entry);
      field.emplace_back(name, std::move(entry));
    }
  }

  // Stays empty when the member is missing, null or not an object: the caller can tell that from an empty one.
  template <class T>
  void Read(const char* key, std::optional<KeyedList<T>>& field) const {
    if (!Object(key)) return;
    field.emplace();
    Read(key, *field);
  }

  void Fault(const std::string& path) const { faults_.insert(path); }

 private:
  // Null when missing or null.
  const OrderedJson* Find(const char* key) const;
  // Null when missing, null or not an object (noted).
  const OrderedJson* Object(const char* key) const;
  std::string Path(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

  const OrderedJson& object_;
  std::string path_;
  Faults& faults_;
};

}  // namespace online
