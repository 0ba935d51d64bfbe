#include "server/saves.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/database.h"
#include "server/storage.h"

namespace server {
namespace {

using nlohmann::json;
namespace wire_json = engine::wire_json;

// The levels that a reply's envelope puts around a record.
constexpr int kEnvelopeDepth = 2;

int Depth(const json& value) {
  int depth = 0;
  if (value.is_structured())
    for (const json& member : value) depth = std::max(depth, 1 + Depth(member));
  return depth;
}

SaveRefusal Invalid(std::string message) { return {foundation::service_code::kBadRequest, std::move(message)}; }

}  // namespace

Saves::Saves(Database& database, const RequestLimits& limits, const Storage* storage)
    : database_(database), limits_(limits), storage_(storage), writes_(database) {
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS saves (user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,"
      " record TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (user_id, record))");
  transaction.Commit();
}

json Saves::Read(const std::string& userId) {
  const auto rows = Snapshot(database_).Run("SELECT record, body FROM saves WHERE user_id = ?", {userId});
  json save = json::object();
  for (const auto& row : rows) save[row[0]] = json::parse(row[1]);
  return save;
}

std::optional<SaveRefusal> Saves::Apply(const std::string& userId, const Changes& changes) {
  // Each of a player's uploads merges into the last one; other players' go on beside it. Only the
  // stores hold the writer, never the merging, and other players' stores that wait meanwhile share it.
  const auto player = players_.Lock(userId);
  std::map<std::string, std::string> bodies;  // as stored, then as merged
  std::size_t before = 0, after = 0;
  {  // read at once, so that the log is not held while merging
    Snapshot snapshot(database_);
    for (const auto& row :
         snapshot.Run("SELECT record, length(CAST(body AS BLOB)) FROM saves WHERE user_id = ?", {userId})) {
      const auto bytes = std::stoull(row[1]);
      before += bytes;
      if (!changes.contains(row[0])) after += bytes;
    }
    for (const auto& [name, fields] : changes) {
      auto rows = snapshot.Run("SELECT body FROM saves WHERE user_id = ? AND record = ?", {userId, name});
      bodies[name] = rows.empty() ? "" : std::move(rows[0][0]);
    }
  }
  for (const auto& [name, fields] : changes) {
    std::string& body = bodies[name];
    json record = body.empty() ? json::object() : json::parse(body);
    for (const Change& change : fields) wire_json::SetAtPath(record, change.path, change.value);
    if (Depth(record) + kEnvelopeDepth > wire_json::kMaxDepth)
      return Invalid("the record " + name + " nests too deeply");
    body = wire_json::Dump(record);
    if (body.size() > limits_.recordBytes)
      return Invalid("the record " + name + " would be larger than " + std::to_string(limits_.recordBytes) + " bytes");
    after += body.size();
  }
  // A save from before the cap may stay as large as it is.
  if (after > limits_.saveBytes && after > before)
    return Invalid("the save would be larger than " + std::to_string(limits_.saveBytes) + " bytes");
  if (after > before && storage_ && !storage_->TakesGrowth())
    return SaveRefusal{foundation::service_code::kStorageFull, "the service is full: no save may grow for now"};
  std::size_t storing = 0;
  for (const auto& [name, body] : bodies) storing += body.size();
  writes_.Store(
      [&](Statements& transaction) {
        for (const auto& [name, body] : bodies)
          transaction.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", {userId, name, body});
      },
      storing);
  return std::nullopt;
}

}  // namespace server
