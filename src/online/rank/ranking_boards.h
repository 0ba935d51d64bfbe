#pragma once
// The rows of the two star boards: pages from the rank service merged with the player's own row.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "online/rank/rank_manager.h"

namespace online {

enum class RankingType { PersonalSum = 0, PersonalMonth = 2 };

struct RankingData {
  int ranking = 0;
  std::string userID;
  std::string name;
  std::string head;
  int64_t score = 0;
  RankingType rankingType = RankingType::PersonalSum;
  int limit = 1000;
  bool boughtBattlePass = false;
  bool isOwn = false;
};

// "{0}" below the limit, else "{0}+" of the limit.
std::string RankText(int ranking, int limit);

// A query's reply reaches the board only while it lives: a tab that closes leaves its query in flight.
class RankingControlBase : public engine::Lifetimed {
 public:
  using LoadCallback = std::function<void(bool succeeded, engine::WebRequestState state, bool isInit)>;
  static constexpr int RequestCount = 1000;

  virtual ~RankingControlBase() = default;

  std::vector<RankingData> Data;
  int page = 1;
  int size = 20;
  bool isRequest = false;
  bool _isInit = false;
  LoadCallback loadCallback;
  // Runs after new rows were taken.
  std::function<void()> onRefreshed;

  int MaxPage() const { return size == 0 ? 0 : RequestCount / size; }
  void LoadData();
  void RequestNextPageRankingData();
  // At the list's end (position 0 or below) the next page, while its number is below MaxPage.
  void OnScrollPositionChanged(double position);
  void ProcessRespondData(const RankManager::Rows& rows);
  void RefreshRankingData();
  void CleanData() {
    Data.clear();
    page = 1;
  }
  virtual RankingData GetLocalOwnRankingData() const = 0;

 protected:
  virtual void Query(RankManager::BoardCallback callback) = 0;

 private:
  void RequestCallBack(bool succeeded, engine::WebRequestState state, const RankManager::Rows& rows);
};

class StarRankingControl final : public RankingControlBase {
 public:
  RankingData GetLocalOwnRankingData() const override;

 protected:
  void Query(RankManager::BoardCallback callback) override;
};

class MonthRankingControl final : public RankingControlBase {
 public:
  static constexpr int recent = 1;
  RankingData GetLocalOwnRankingData() const override;

 protected:
  void Query(RankManager::BoardCallback callback) override;
};

}  // namespace online
