/*
 * Turns an uploaded JSON object into changes grouped by record, or into a text that says why it is
 * refused. The first breach of a limit or of the key form ends the reading, so a caller never gets
 * part of a body.
 */
#include "server/changes.h"

#include <algorithm>

#include "engine/web/wire_json.h"

namespace server {
namespace {

namespace wire_json = engine::wire_json;

bool IsChangeKey(const std::string& key) {
  const std::size_t dot = key.find('.');
  // "Hero.hp" passes; ".hp", "Hero." and "Hero..hp" do not.
  const bool namesField = dot != std::string::npos && dot > 0 && dot + 1 < key.size() && key[dot + 1] != '.';
  return namesField && std::ranges::count(key, '.') < wire_json::kMaxDepth;
}

}  // namespace

std::variant<Changes, std::string> ReadChanges(std::string_view body, const RequestLimits& limits) {
  constexpr const char* kNotChanges = "the body is not an object of Record.field changes";
  // Checked before parsing, so an oversized body costs no parse.
  if (body.size() > limits.bodyBytes) return Larger("the body", limits.bodyBytes);
  nlohmann::json changes = wire_json::Parse(body);
  if (!changes.is_object()) return kNotChanges;
  if (changes.size() > limits.changesPerPost)
    return "more than " + std::to_string(limits.changesPerPost) + " changes in one upload";

  Changes records;
  for (auto& [key, value] : changes.items()) {  // in key order, which puts a field before its members
    if (!IsChangeKey(key)) return kNotChanges;
    const std::size_t dot = key.find('.');
    if (dot > limits.recordNameBytes) return Larger("a record name", limits.recordNameBytes);
    // Counts all that follows the first dot: "Save.bag.gold" has 13 bytes with the dot at 4, which
    // leaves 8 for "bag.gold".
    if (key.size() - dot - 1 > limits.fieldNameBytes) return Larger("a field name", limits.fieldNameBytes);
    if (wire_json::Dump(value).size() > limits.valueBytes) return Larger("a value", limits.valueBytes);
    // Adds the record when it is new, so the count below already includes it.
    auto& record = records[key.substr(0, dot)];
    if (records.size() > limits.recordsPerPost)
      return "more than " + std::to_string(limits.recordsPerPost) + " records in one upload";
    record.push_back({key.substr(dot + 1), std::move(value)});
  }
  return records;
}

}  // namespace server
