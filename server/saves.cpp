#include "server/saves.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/web/wire_json.h"
#include "server/database.h"

namespace server {
namespace {

using nlohmann::json;
namespace wire_json = engine::wire_json;

// The levels that a reply's envelope puts around a record.
constexpr int kEnvelopeDepth = 2;

bool IsChangeKey(const std::string& key) {
  const std::size_t dot = key.find('.');
  const bool namesField = dot != std::string::npos && dot > 0 && dot + 1 < key.size() && key[dot + 1] != '.';
  return namesField && std::ranges::count(key, '.') < wire_json::kMaxDepth;
}

int Depth(const json& value) {
  int depth = 0;
  if (value.is_structured())
    for (const json& member : value) depth = std::max(depth, 1 + Depth(member));
  return depth;
}

json ReadRecord(Transaction& transaction, const std::string& userId, const std::string& name) {
  const auto rows = transaction.Run("SELECT body FROM saves WHERE user_id = ? AND record = ?", {userId, name});
  return rows.empty() ? json::object() : json::parse(rows[0][0]);
}

}  // namespace

Saves::Saves(Database& database) : database_(database) {
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS saves (user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,"
      " record TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (user_id, record))");
  transaction.Commit();
}

json Saves::Read(const std::string& userId) {
  const auto rows = Transaction(database_).Run("SELECT record, body FROM saves WHERE user_id = ?", {userId});
  json save = json::object();
  for (const auto& row : rows) save[row[0]] = json::parse(row[1]);
  return save;
}

bool Saves::Apply(const std::string& userId, const json& changes) {
  if (!changes.is_object()) return false;
  Transaction transaction(database_);
  std::map<std::string, json> records;
  for (const auto& [key, value] : changes.items()) {  // in key order, which puts a field before its members
    if (!IsChangeKey(key)) return false;
    const std::string name = key.substr(0, key.find('.'));
    const auto [record, isNew] = records.try_emplace(name);
    if (isNew) record->second = ReadRecord(transaction, userId, name);
    wire_json::SetAtPath(record->second, key.substr(name.size() + 1), value);
  }
  for (const auto& [name, record] : records) {
    if (Depth(record) + kEnvelopeDepth > wire_json::kMaxDepth) return false;  // the game could not read it back
    transaction.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", {userId, name, wire_json::Dump(record)});
  }
  transaction.Commit();
  return true;
}

}  // namespace server
