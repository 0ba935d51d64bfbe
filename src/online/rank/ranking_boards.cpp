/*
 * Keeps the rows of a star board and fills them page by page. LoadData or scrolling starts a
 * query, RequestCallBack merges the reply into Data, and RefreshRankingData fits in the player's
 * own row before onRefreshed fires. The star and month boards share all of this and differ in
 * their query and their local row. isRequest allows one query at a time, and page moves on after a
 * success.
 */
#include "online/rank/ranking_boards.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/battle_pass.h"
#include "data/records/tmp.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/web/wire_json.h"

namespace online {
namespace {

using data::DB;

RankingData LocalRow(int storedRank, int64_t score, RankingType type) {
  RankingData row;
  row.userID = DB::Account().Userid();
  row.name = DB::Account().GetName();
  row.isOwn = true;
  row.limit = RankingControlBase::RequestCount;
  row.boughtBattlePass = DB::BattlePass().IsBought();
  // No stored rank becomes RequestCount, which is also the limit, so RankText shows it with a
  // plus.
  row.ranking = storedRank > 0 ? storedRank : RankingControlBase::RequestCount;
  row.score = score;
  row.rankingType = type;
  return row;
}

void SortByScore(std::vector<RankingData>& rows) {
  std::ranges::stable_sort(rows, [](const RankingData& a, const RankingData& b) { return a.score > b.score; });
}

}  // namespace

// With a limit of 100, rank 99 gives "99" and rank 100 gives "100+".
std::string RankText(int ranking, int limit) {
  return ranking < limit ? std::to_string(ranking) : std::to_string(limit) + "+";
}

void RankingControlBase::LoadData() {
  _isInit = true;
  // Rows already loaded are shown again without a query; only an empty board asks the service.
  if (Data.empty()) return RequestNextPageRankingData();
  if (loadCallback) loadCallback(true, engine::WebRequestState::Finished, false);
  if (onRefreshed) onRefreshed();
}

void RankingControlBase::RequestNextPageRankingData() {
  if (isRequest) return;
  // Set before Query, which may call back before it returns when there is no service address. Set
  // afterwards, it would stay true and block later pages.
  isRequest = true;
  // The handle lets a reply that arrives after the board is gone be ignored.
  Query([board = engine::Handle(this)](bool succeeded, engine::WebRequestState state, RankManager::Rows rows) {
    if (board) board->RequestCallBack(succeeded, state, rows);
  });
}

void RankingControlBase::RequestCallBack(bool succeeded, engine::WebRequestState state,
                                         const RankManager::Rows& rows) {
  // Runs before the rows are merged, so it still sees the old Data; onRefreshed comes after the
  // merge.
  if (loadCallback) loadCallback(succeeded, state, _isInit);
  if (succeeded) {
    ProcessRespondData(rows);
    RefreshRankingData();
    if (onRefreshed) onRefreshed();
    _isInit = false;
    // A failed query doesn't get here, so the next one asks for the same page again.
    ++page;
  }
  // Cleared last, so a callback that scrolls the list can't start another query in the middle of
  // the merge.
  isRequest = false;
}

void RankingControlBase::OnScrollPositionChanged(double position) {
  if (position <= 0 && page < MaxPage()) RequestNextPageRankingData();
}

void RankingControlBase::ProcessRespondData(const RankManager::Rows& rows) {
  if (!rows || rows->empty()) return;
  std::vector<RankData> sorted = *rows;
  std::ranges::stable_sort(sorted, [](const RankData& a, const RankData& b) { return a.weight > b.weight; });
  const std::string own = DB::Account().Userid();
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const RankData& from = sorted[i];
    // A rank within this page for now; RefreshRankingData numbers the whole list anew.
    RankingData row{.ranking = static_cast<int>(i) + 1,
                    .userID = from.uid,
                    .name = from.name,
                    .head = from.head,
                    .score = from.weight,
                    .rankingType = RankingType::PersonalSum,
                    .limit = RequestCount,
                    .boughtBattlePass = false,
                    .isOwn = !own.empty() && from.uid == own};
    // An unreadable addition leaves the battle pass unbought; the row still counts.
    const auto addition = engine::wire_json::Parse(from.addition);
    if (addition.is_object() && addition.contains("isBoughtBattlePass") && addition["isBoughtBattlePass"].is_boolean())
      row.boughtBattlePass = addition["isBoughtBattlePass"].get<bool>();
    else if (!from.addition.empty())
      engine::Log::Warning("deserialize starRankingData erro: the addition of " + from.uid + " is unreadable");
    // A player who moved between pages while they loaded comes twice; the newer row replaces the
    // older one. New players are added until the board holds RequestCount rows.
    const auto same = std::ranges::find(Data, row.userID, &RankingData::userID);
    if (same != Data.end())
      *same = std::move(row);
    else if (static_cast<int>(Data.size()) < RequestCount)
      Data.push_back(std::move(row));
  }
}

void RankingControlBase::RefreshRankingData() {
  const RankingData local = GetLocalOwnRankingData();
  const auto own = std::ranges::find(Data, local.userID, &RankingData::userID);
  if (!local.userID.empty() && own != Data.end()) {
    // The device may be ahead of the service: 120 there and 125 here shows 125.
    own->score = std::max(own->score, local.score);
    own->name = local.name;
    own->boughtBattlePass = local.boughtBattlePass;
    own->isOwn = true;
  } else if (!local.userID.empty() && !Data.empty() && Data.back().score < local.score) {
    // On a full board the last row makes room: if it has 40 stars and the player 50, the player
    // replaces it, and the sort below finds the right place.
    if (static_cast<int>(Data.size()) >= RequestCount) Data.pop_back();
    Data.push_back(local);
  }
  SortByScore(Data);
  for (std::size_t i = 0; i < Data.size(); ++i) Data[i].ranking = static_cast<int>(i) + 1;
}

RankingData StarRankingControl::GetLocalOwnRankingData() const {
  return LocalRow(DB::Tmp().TotalRank(), DB::User().SumStar(), RankingType::PersonalSum);
}

void StarRankingControl::Query(RankManager::BoardCallback callback) {
  RankManager::I().GetStarTotalRank(page, size, std::move(callback));
}

RankingData MonthRankingControl::GetLocalOwnRankingData() const {
  return LocalRow(DB::Tmp().MonthRank(), DB::User().GetMonthIssueSumStar(DB::User().MonthIssue()),
                  RankingType::PersonalMonth);
}

void MonthRankingControl::Query(RankManager::BoardCallback callback) {
  RankManager::I().GetStarMonthRank(page, size, recent, std::move(callback));
}

}  // namespace online
