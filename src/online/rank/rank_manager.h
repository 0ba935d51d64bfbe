#pragma once
// The one client of the rank service: uploads the player's month and all-time stars after a win, and asks for
// one page of either star board. Every request is signed (rank_signature.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/web/web_request.h"

namespace online {

struct RankData {
  std::string addition;  // a RankAddition as JSON text
  std::string head;
  int64_t id = 0;
  std::string name;
  std::string period;
  std::string uid;
  int64_t weight = 0;  // stars, 0 to foundation::service_limits::kStars
};

class RankManager {
 public:
  using Rows = std::optional<std::vector<RankData>>;
  // Once per query, also for one aborted by a newer query (then with the aborted state).
  using BoardCallback = std::function<void(bool succeeded, engine::WebRequestState state, Rows rows)>;

  static RankManager& I();

  void UploadStarRank();
  void GetStarMonthRank(int page, int size, int recent, BoardCallback callback);
  void GetStarTotalRank(int page, int size, BoardCallback callback);
  void CancelGetRequest();

  // The service's month issue, into DB::User().MonthIssue.
  void RequestMonthIssue();

  // Unix seconds of the service's clock once synced, else of the device's.
  static int64_t Timestamp();

 private:
  std::shared_ptr<engine::WebRequest> uploadRequest_, findRankRequest_, findTotalRankRequest_, monthIssueRequest_;
};

// The rows of a board reply's list; rows of the wrong shape or with a weight no player can earn are skipped, and
// names longer than a player's name are cut (both logged).
std::vector<RankData> ReadRankRows(const nlohmann::json& list);

}  // namespace online
