/*
 * Copies the members of a JSON object into a record's fields. The Read overloads find their member
 * through Find, leave the field alone when it is missing or null, and report a wrong type through
 * Fault, so one bad member does not cost the rest of the record. Some build on others: int goes
 * through int64_t, and string through the optional one.
 */
#include "online/team/record_reader.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace online {
namespace {

using foundation::DateTime;
using foundation::DateTimeKind;

// Folds only A to Z, so the result does not depend on the locale.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<DateTime> ParseUtcTime(std::string_view text) {
  // An exact pattern fixes the number of fraction digits, so each count is tried in turn: a time
  // ending in ".25Z" matches in the third round, with ".ffK".
  for (int digits = 0; digits <= 7; ++digits) {
    std::string pattern = "yyyy-MM-dd'T'HH:mm:ss";
    if (digits > 0) pattern += "." + std::string(digits, 'f');
    if (const auto time = DateTime::TryParseExact(text, pattern + "K", DateTimeKind::Utc)) return time;
  }
  return std::nullopt;
}

const OrderedJson* RecordReader::Find(const char* key) const {
  if (!object_.is_object()) return nullptr;
  // An exact name wins even when its value is null: with "GUID" null and "guid" set, asking for
  // "GUID" finds nothing.
  if (const auto exact = object_.find(key); exact != object_.end()) return exact->is_null() ? nullptr : &*exact;
  for (const auto& [name, value] : object_.items())
    if (SameIgnoringCase(name, key)) return value.is_null() ? nullptr : &value;
  return nullptr;
}

// Null is returned for a missing member and for one of the wrong type, but only the latter is
// reported.
const OrderedJson* RecordReader::Object(const char* key) const {
  const OrderedJson* member = Find(key);
  if (member && !member->is_object()) {
    Fault(Path(key));
    return nullptr;
  }
  return member;
}

void RecordReader::Read(const char* key, std::string& field) const {
  std::optional<std::string> text;
  Read(key, text);
  if (text) field = std::move(*text);
}

void RecordReader::Read(const char* key, std::string& field, std::size_t limit) const {
  Read(key, field);
  bool cut = false;
  const std::string_view kept = foundation::FirstCharacters(field, limit, &cut);
  if (!cut) return;
  engine::Log::Warning(foundation::Format("The game service's reply has a text of {0} bytes, cut to {1} characters: {2}",
                                          field.size(), limit, Path(key)));
  // The limit counts characters while resize counts bytes, so the length comes from the kept
  // prefix.
  field.resize(kept.size());
}

void RecordReader::Read(const char* key, std::optional<std::string>& field) const {
  const OrderedJson* member = Find(key);
  if (!member) return;
  if (member->is_string()) {
    field = member->get<std::string>();
  } else {
    Fault(Path(key));
  }
}

void RecordReader::Read(const char* key, int64_t& field) const {
  const OrderedJson* member = Find(key);
  if (!member) return;
  if (member->is_number_integer()) {
    field = member->get<int64_t>();
  } else {
    Fault(Path(key));
  }
}

void RecordReader::Read(const char* key, int& field) const {
  // Starting from the field's own value makes a missing or mistyped member pass the range check
  // unchanged. A value such as 3000000000 is reported and the field stays as it was.
  int64_t wide = field;
  Read(key, wide);
  if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
    field = static_cast<int>(wide);
  } else {
    Fault(Path(key));
  }
}

void RecordReader::Read(const char* key, bool& field) const {
  const OrderedJson* member = Find(key);
  if (!member) return;
  if (member->is_boolean()) {
    field = member->get<bool>();
  } else {
    Fault(Path(key));
  }
}

void RecordReader::Read(const char* key, DateTime& field) const {
  const OrderedJson* member = Find(key);
  if (!member) return;
  const auto time = member->is_string() ? ParseUtcTime(member->get<std::string>()) : std::nullopt;
  if (time) {
    field = *time;
  } else {
    Fault(Path(key));
  }
}

// Appends to what the field already holds. Elements that are not strings are skipped and reported
// under the list's path, so ["a", 5, "b"] adds "a" and "b".
void RecordReader::Read(const char* key, std::vector<std::string>& field) const {
  const OrderedJson* member = Find(key);
  if (!member) return;
  if (!member->is_array()) return Fault(Path(key));
  for (const OrderedJson& element : *member) {
    if (element.is_string()) {
      field.push_back(element.get<std::string>());
    } else {
      Fault(Path(key));
    }
  }
}

}  // namespace online
