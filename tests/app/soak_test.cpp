// The crash soak: the game plays levels against the local service and is killed (SIGKILL) at random moments of
// a sign-in, a hot update, play, an upload and a purchase through the billing stand-in (after Buy, inside the
// delivery, after the grant is saved and before the order is consumed). After every kill the save passes SQLite's
// integrity check, the next start has every level the game said it had saved, and it plays on; every order the
// store approved is delivered at most once (exactly once by the last start) and its revenue reported once.
// TROVIX_SOAK_RUNS sets the number of runs over all shards (scripts/soak N); ./test makes 20.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app_version.h"
#include "engine/random.h"
#include "packbundles/bundle_packer.h"
#include "platform/desktop/analytics_journal.h"
#include "support/game_service.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kShards = 8;
constexpr const char* kPhases[] = {"signin", "update", "play", "upload", "buy", "deliver", "granted"};
// The phases a purchase kills in: the player kills itself at "deliver" and "granted".
bool IsPurchase(const std::string& phase) { return phase == "buy" || phase == "deliver" || phase == "granted"; }

int RunsOfShard(int shard) {
  const char* setting = std::getenv("TROVIX_SOAK_RUNS");
  const int total = setting ? std::atoi(setting) : 20;
  return total / kShards + (shard < total % kShards ? 1 : 0);
}

// Microseconds from the start of a phase to the kill: at most about as long as the phase lasts.
int KillWindow(const std::string& phase) {
  if (phase == "play") return 15'000;
  if (phase == "signin") return 20'000;
  if (phase == "buy") return 4'000;  // the answer comes after half a second of game time: a few milliseconds
  return 3'000;
}

std::string IntegrityOf(const fs::path& file) {
  if (!fs::exists(file)) return "ok";
  sqlite3* db = nullptr;
  std::string result = "cannot be opened";
  sqlite3_stmt* check = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK)
    result = sqlite3_step(check) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                               : sqlite3_errmsg(db);
  sqlite3_finalize(check);
  sqlite3_close(db);
  return result;
}

// The columns of every row of a query on a SQLite file, as text; nothing when the file is absent. Opened for
// writing, as the next start opens it: a kill in a write of the ledger leaves a journal that only such a
// connection rolls back.
std::vector<std::vector<std::string>> Rows(const fs::path& file, const std::string& sql, int columns) {
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  if (fs::exists(file) && sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK)
    while (sqlite3_step(query) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      for (int i = 0; i < columns; ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, i));
        row.emplace_back(text ? text : "");
      }
    }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

// What the save holds under a key of the player's records, as its stored text; empty when absent.
std::string Stored(const fs::path& save, const std::string& key) {
  const auto rows = Rows(save, "SELECT value FROM kv WHERE key = '" + key + "'", 1);
  return rows.empty() ? "" : rows[0][0];
}

std::vector<std::string> StoredList(const fs::path& save, const std::string& key) {
  const nlohmann::json list = nlohmann::json::parse(Stored(save, key), nullptr, false);
  std::vector<std::string> items;
  if (list.is_array())
    for (const auto& item : list) items.push_back(item.is_string() ? item.get<std::string>() : item.dump());
  return items;
}

// The af_purchase events of each order in the analytics journal, its older part included.
std::map<std::string, int> RevenueReports(const fs::path& dataDir) {
  std::map<std::string, int> reports;
  using platform::desktop::AnalyticsJournal;
  for (const char* name : {AnalyticsJournal::kOlderFileName, AnalyticsJournal::kFileName}) {
    std::ifstream in(dataDir / name);
    for (std::string text; std::getline(in, text);) {
      const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
      if (line.is_object() && line.value("name", "") == "af_purchase" && line["properties"].is_object())
        ++reports[line["properties"].value("af_content_type", "")];
    }
  }
  return reports;
}

// What one shard saw.
struct Figures {
  int runs = 0;
  std::map<std::string, int> kills;  // by the phase the game was in; "exit" once the run was over
  int notKilled = 0;
  int failures = 0;
  int orders = 0;  // approved by the store, by the end
};

class Soak : public testing::TestWithParam<int> {
 protected:
  // The service offers a newer patch, which the next start fetches.
  void OfferPatch() {
    tools::BundleSet patch;
    patch.version = ++patchVersion_;
    patch.bundles["config/json"].files = {
        {"cf_const.json", R"({"nReviveTime": )" + std::to_string(patchVersion_) + "}"}, {"UserGroupConfig.json", "{}"}};
    patch.WritePatch(service_.PatchDir() / "android" / engine::kAppVersion);
  }

  // A copy of the data folder as the run left it, for a look at its logs.
  fs::path Keep(int run) const {
    const fs::path kept =
        fs::current_path() / "soak-failures" / ("shard" + std::to_string(GetParam()) + "-run" + std::to_string(run));
    std::error_code error;
    fs::remove_all(kept, error);
    fs::create_directories(kept, error);
    fs::copy(dataDir_, kept, fs::copy_options::recursive, error);
    return kept;
  }

  // One start of the game; killed once it has been in `target` for a random while, unless `kill` is off.
  void Run(int run, const std::string& kind, const std::string& target, bool kill) {
    ChildProcess game({BuiltProgram("soak_player"), dataDir_, service_.Url(), std::to_string(run), kind},
                      {"TMPDIR=" + tmp_.Path().string()});
    std::string phase = "none", end;
    const auto take = [&](const std::string& line) {
      const auto space = line.find(' ');
      const std::string word = line.substr(0, space), rest = space == line.npos ? "" : line.substr(space + 1);
      if (word == "phase") phase = rest;
      if (word == "start") revive_ = std::stoi(rest.substr(rest.find(' ') + 1));
      if (word == "start" && std::stoi(rest) < committed_) {
        ++figures_.failures;
        ADD_FAILURE() << "run " << run << " started with " << rest << " levels passed, after " << committed_
                      << " were saved";
      }
      if (word == "committed") committed_ = std::max(committed_, std::stoi(rest));
      if (word == "done" || word == "lost" || word == "failed") end = line;
    };
    while (const auto line = game.ReadLine()) {
      take(*line);
      if (kill && *line == "phase " + target) break;
    }
    if (kill) {
      std::this_thread::sleep_for(std::chrono::microseconds(random_.Range(0, KillWindow(target))));
      game.Kill();
      while (const auto line = game.ReadLine()) take(*line);
    }
    const int code = game.Wait();
    const bool killed = kill && code == -1;
    ++figures_.runs;
    if (killed)
      ++figures_.kills[end.empty() ? phase : "exit"];
    else
      ++figures_.notKilled;
    if (end.starts_with("failed") || (!killed && (code != 0 || end.empty()))) {
      ++figures_.failures;
      ADD_FAILURE() << "run " << run << " (" << kind << ") " << (end.empty() ? "ended early" : end) << ", code " << code
                    << "; its data folder is kept in " << Keep(run).string();
    }
    const fs::path save = dataDir_ / "store.db";
    if (const std::string integrity = IntegrityOf(save); integrity != "ok") {
      ++figures_.failures;
      ADD_FAILURE() << "run " << run << " killed in " << phase << ": the save fails its check: " << integrity;
    }
    for (const auto& entry : fs::directory_iterator(dataDir_))
      if (entry.path().filename().string().starts_with("store.db.damaged")) {
        ++figures_.failures;
        ADD_FAILURE() << "run " << run << " killed in " << phase << ": the save was taken for damaged";
        fs::remove(entry.path());
      }
    CheckPurchases(run, !kill);
  }

  void Fail(int run, const std::string& what) {
    ++figures_.failures;
    ADD_FAILURE() << "run " << run << ": " << what;
  }

  // Every order the store approved: delivered at most once and never lost, consumed only once delivered, its revenue
  // reported once its delivery is saved; by the last start (`settled`), delivered, consumed and reported.
  void CheckPurchases(int run, bool settled) {
    const fs::path save = dataDir_ / "store.db";
    const auto ledger = Rows(dataDir_ / "billing_ledger.db", "SELECT order_id, purchased, consumed FROM orders", 3);
    const std::vector<std::string> delivered = StoredList(save, "GiftStalls.deliveredTransactionIds");
    std::set<std::string> pending;
    for (const std::string& text : StoredList(save, "GiftStalls.unreportedOrders"))
      if (const auto report = nlohmann::json::parse(text, nullptr, false); report.is_object())
        pending.insert(report.value("order", ""));
    const std::set<std::string> deliveredSet(delivered.begin(), delivered.end());
    if (deliveredSet.size() != delivered.size()) Fail(run, "an order is delivered twice");
    const std::string buyNum = Stored(save, "Track.buyNum");
    if (std::to_string(delivered.size()) != (buyNum.empty() ? "0" : buyNum))
      Fail(run, std::to_string(delivered.size()) + " orders delivered, " + buyNum + " purchases counted");
    const std::map<std::string, int> reports = RevenueReports(dataDir_);
    std::set<std::string> approved;
    for (const auto& row : ledger) {
      const std::string& order = row[0];
      if (row[1] != "1") continue;
      approved.insert(order);
      const bool isDelivered = deliveredSet.contains(order);
      const int reported = reports.contains(order) ? reports.at(order) : 0;
      if (row[2] == "1" && !isDelivered) Fail(run, "order " + order + " is consumed and was never delivered");
      if (reported > 1) Fail(run, "the revenue of order " + order + " is reported " + std::to_string(reported) + " times");
      if (!isDelivered && reported > 0) Fail(run, "order " + order + " is reported and not delivered");
      if (isDelivered && !pending.contains(order) && reported != 1)
        Fail(run, "order " + order + " is delivered and its revenue is not reported");
      if (settled && (!isDelivered || row[2] != "1" || reported != 1))
        Fail(run, "after the last start order " + order + " is not delivered, consumed and reported once");
    }
    for (const std::string& order : delivered)
      if (!approved.contains(order))
        Fail(run, "order " + order + " is delivered and the store never approved it (the ledger holds " +
                      std::to_string(ledger.size()) + " orders)");
    figures_.orders = static_cast<int>(approved.size());
  }

  // One device signs in at every run, far more often than a player would.
  GameService service_{{"--device-sign-ins", "0"}};
  TempDir dir_, tmp_;
  fs::path dataDir_ = dir_.Path() / "data";
  engine::Random random_{static_cast<uint32_t>(GetParam() + 1)};
  int patchVersion_ = 1000;
  int committed_ = 0;  // the highest level that the game said it had saved
  int revive_ = 0;     // what the last start read from the constants
  Figures figures_;
};

TEST_P(Soak, AKilledGameKeepsASoundSaveAndPlaysOn) {
  const auto began = std::chrono::steady_clock::now();
  const int runs = RunsOfShard(GetParam());
  for (int run = 0; run < runs; ++run) {
    const std::string target = kPhases[random_.Range(0, static_cast<int>(std::size(kPhases)))];
    if (target == "update") OfferPatch();
    Run(run, target == "signin" || target == "update" || IsPurchase(target) ? target : "start", target, true);
  }
  // The start after the last kill fetches an update and plays a level to its end.
  OfferPatch();
  Run(runs, "update", "", false);
  EXPECT_EQ(revive_, patchVersion_) << "the last update is not in force";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::string kills;
  for (const char* phase : {"start", "signin", "update", "play", "upload", "buy", "deliver", "granted", "exit"})
    kills.append(" ").append(phase).append(" ").append(std::to_string(figures_.kills[phase]));
  std::printf("soak shard %d: runs %d, kills%s, not killed %d, failures %d, levels saved %d, orders %d, %.1f s\n",
              GetParam(), figures_.runs, kills.c_str(), figures_.notKilled, figures_.failures, committed_,
              figures_.orders, seconds);
  EXPECT_EQ(figures_.failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, testing::Range(0, kShards));

}  // namespace
