/*
 * Tests the ranking boards on two levels. ScriptedBoard replaces the query of RankingControlBase,
 * so a test can hold a reply back, deliver it by hand and check paging, the merge of the player's
 * own row, and replies that come too late. The layer tests open the real tab in a running game
 * against GameService and check the rows shown, the recycling list, the analytics events and a
 * rename. Uploads come before the tab is opened or the board is queried, so that the service has a
 * row to return.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/tmp.h"
#include "data/records/user.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "data/ports/analytics_port.h"
#include "online/rank/rank_manager.h"
#include "online/rank/rank_name_dialog.h"
#include "online/rank/ranking_layer.h"
#include "play/ports/progress_port.h"
#include "screens/home/scene_main_bottom.h"
#include "support/game_service.h"
#include "support/running_game.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace online {
namespace {

using data::DB;
using testing_support::RunningGame;

// A board whose queries the test answers.
class ScriptedBoard final : public RankingControlBase {
 public:
  // The player's row as known locally. Its place of 1000 has to be replaced once the row is
  // merged: the merge test expects 7, for example.
  RankingData GetLocalOwnRankingData() const override {
    RankingData row;
    row.ranking = 1000;
    row.userID = "me";
    row.name = "Me";
    row.score = localScore;
    row.isOwn = true;
    return row;
  }
  int localScore = 0;
  // One entry for each query, in order, so its size tells how many were sent.
  std::vector<int> pagesAsked;
  // Holds the reply's callback until the test runs it. Tests take it out with std::exchange, so a
  // query is answered once.
  RankManager::BoardCallback pending;

 protected:
  // Sends nothing: it notes the page that is current when the board asks, and keeps the callback.
  void Query(RankManager::BoardCallback callback) override {
    pagesAsked.push_back(page);
    pending = std::move(callback);
  }
};

// Builds a reply with weights falling by one from firstWeight: Page(100, 20) runs from 100 down to
// 81. The uid is made from the weight, so pages need separate weight ranges to keep their uids
// distinct.
RankManager::Rows Page(int firstWeight, int count, const std::string& addition = R"({"isBoughtBattlePass":false})") {
  std::vector<RankData> rows;
  for (int i = 0; i < count; ++i) {
    RankData row;
    row.addition = addition;
    row.name = "P";
    row.uid = "u" + std::to_string(firstWeight - i);
    row.weight = firstWeight - i;
    rows.push_back(row);
  }
  return rows;
}

TEST(RankingBoard, PagesThroughFortyNineAndNeverTwiceAtOnce) {
  RunningGame game({.passedLevel = 3});
  ScriptedBoard board;
  board.LoadData();
  board.RequestNextPageRankingData();  // one in flight: nothing more is asked
  ASSERT_EQ(board.pagesAsked, std::vector<int>{1});
  // Sixty rounds are more than the 49 pages allowed. Page 1 starts at weight 99980 and page 2 at
  // 99960, so the pages share no uid.
  for (int page = 1; page <= 60; ++page) {
    // Once page 49 is answered no query follows and pending stays null, so it must not be called.
    // It is emptied before the call, as the callback may lead to a new query that fills it again.
    if (board.pending)
      std::exchange(board.pending, nullptr)(true, engine::WebRequestState::Finished, Page(100000 - page * 20, 20));
    // Position 0 is the end of the list, the place where a board asks for its next page.
    board.OnScrollPositionChanged(0);
  }
  EXPECT_EQ(board.pagesAsked.size(), 49u);
  EXPECT_EQ(board.pagesAsked.back(), 49);
  // 49 pages of 20 rows make 980. The own row is not among them, as its score of 0 lies below the
  // last row.
  EXPECT_EQ(board.Data.size(), 980u);
}

TEST(RankingBoard, MergesTheOwnRow) {
  RunningGame game({.passedLevel = 3});
  struct Case {
    const char* name;
    int localScore;
    int rowsOnBoard;
    bool ownOnBoard;
    std::size_t size;
    int ownPlace;  // 0: not on the board
  };
  // With weights 100 to 81 and a local score of 95, six rows are higher or equal, so the own row
  // comes seventh and makes 21. The full board runs from 5000 to 4001: 501 rows reach 4500, so the
  // own row takes place 502, and the last row goes to keep the size at 1000. An empty board stays
  // empty, whatever the local score.
  const Case cases[] = {
      {"below the last row", 1, 20, false, 20, 0},
      {"above the last row", 95, 20, false, 21, 7},
      {"a full board loses its last row", 4500, 1000, false, 1000, 502},  // after the row it ties with
      {"on the board, higher locally", 150, 20, true, 20, 1},
      {"empty board", 50, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBoard board;
    board.localScore = c.localScore;
    auto rows = Page(100 * (c.rowsOnBoard / 20), c.rowsOnBoard);
    if (c.rowsOnBoard == 20) rows = Page(100, 20);
    // The fourth row, of weight 97, becomes the player's. The local 150 must win and lift that row
    // to place 1 without adding a second one.
    if (c.ownOnBoard) (*rows)[3].uid = "me";
    board.ProcessRespondData(rows);
    board.RefreshRankingData();
    ASSERT_EQ(board.Data.size(), c.size);
    const auto own = std::ranges::find(board.Data, std::string("me"), &RankingData::userID);
    EXPECT_EQ(own == board.Data.end() ? 0 : own->ranking, c.ownPlace);
    // Places must run from 1 without a gap, also behind the row that was put in.
    for (std::size_t i = 0; i < board.Data.size(); ++i) EXPECT_EQ(board.Data[i].ranking, static_cast<int>(i) + 1);
  }
}

TEST(RankingBoard, AnUnreadableAdditionKeepsTheRow) {
  RunningGame game({.passedLevel = 3});
  ScriptedBoard board;
  // The first row says the pass was bought. The second cannot be parsed and must count as not
  // bought, without losing the row or those after it.
  auto rows = Page(10, 3);
  (*rows)[0].addition = R"({"isBoughtBattlePass":true})";
  (*rows)[1].addition = "{not json";
  board.ProcessRespondData(rows);
  ASSERT_EQ(board.Data.size(), 3u);
  EXPECT_TRUE(board.Data[0].boughtBattlePass);
  EXPECT_FALSE(board.Data[1].boughtBattlePass);
  board.CleanData();
  EXPECT_EQ(board.page, 1);
}

// The tab closed while its query was out, and the next tab's board stands where the old one stood: the late
// reply reaches neither.
TEST(RankingBoard, AReplyForABoardThatIsGoneReachesNoBoard) {
  RunningGame game({.passedLevel = 3});
  // The optional gives the second board the same storage as the first. A callback that kept just
  // the board's address would therefore reach the wrong board without crashing.
  std::optional<ScriptedBoard> board(std::in_place);
  board->LoadData();
  // Taken out before the reset, so the reply itself outlives the board that asked.
  const RankManager::BoardCallback late = std::exchange(board->pending, nullptr);
  ASSERT_TRUE(late);
  board.reset();
  board.emplace();
  int loads = 0;
  board->loadCallback = [&loads](bool, engine::WebRequestState, bool) { ++loads; };
  late(true, engine::WebRequestState::Finished, Page(100, 20));
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(board->Data.empty());
  EXPECT_EQ(board->page, 1);
}

// The player's all-time stars, on the service's boards.
void UploadStars(RunningGame& game, int stars) {
  // The stars are set first, because the upload sends what the record holds at that moment.
  DB::User().SetSumStar(stars);
  engine::Service<play::ProgressPort>().UploadStarRank();
  testing_support::SettleWeb();
  game.Frames(2);
}

TEST(RankingRow, ShowsThePlaceOrTheLimit) {
  RunningGame game({.passedLevel = 3});
  EXPECT_EQ(RankText(5, 1000), "5");
  // A place equal to the limit already gets the plus sign; only lower numbers are shown as they
  // are.
  EXPECT_EQ(RankText(1000, 1000), "1000+");
}

TEST(RankingLayer, TheFifthTabShowsTheBoardWithTheOwnRowAndAsksForAName) {
  // Declared before the game, so the service is still there while the game shuts down.
  const testing_support::GameService service;
  RunningGame game({.passedLevel = 4, .prepare = [&] { service.ApplySettings(); }});
  UploadStars(game, 7);

  auto* bar = screens::SceneMainBottom::instance();
  ASSERT_TRUE(bar);
  engine::SceneObject* tab = bar->Object().Find("Ranking");
  ASSERT_TRUE(tab && tab->ActiveSelf());
  bar->ClickBtn(tab->GetComponent<shell::MButton>());
  // The first second opens the tab and starts its query, SettleWeb brings the reply, and the last
  // second lets the rows and the name dialog appear.
  game.Seconds(1);
  testing_support::SettleWeb();
  game.Seconds(1);
  auto* layer = bar->CurrentContent() ? bar->CurrentContent()->GetComponent<RankingRootControl>() : nullptr;
  ASSERT_TRUE(layer);
  ASSERT_EQ(layer->Showing().Data.size(), 1u);
  EXPECT_TRUE(layer->Showing().Data[0].isOwn);
  EXPECT_EQ(layer->Showing().Data[0].score, 7);
  engine::SceneObject* own = layer->Object().Find("OwnRow");
  ASSERT_TRUE(own && own->ActiveSelf());
  EXPECT_EQ(own->Find("Rank")->GetComponent<engine::Text>()->GetText(), "1");
  // The flag records that the name dialog was offered. Later tests set it to 1 beforehand to keep
  // the dialog away.
  EXPECT_EQ(DB::Account().RankNameOpen(), 1);
  EXPECT_EQ(testing_support::ContentOn(shell::LayerEnum::Popup), "RankNameDialog");
}

TEST(RankingLayer, TheListRecyclesItsRowsAndItsEndAsksForTheNextPage) {
  const testing_support::GameService service;
  RunningGame game({.passedLevel = 4, .prepare = [&] { service.ApplySettings(); }});
  DB::Account().SetRankNameOpen(1);
  auto* bar = screens::SceneMainBottom::instance();
  ASSERT_TRUE(bar);
  bar->ClickBtn(bar->Object().Find("Ranking")->GetComponent<shell::MButton>());
  game.Seconds(1);
  testing_support::SettleWeb();
  auto* layer = bar->CurrentContent() ? bar->CurrentContent()->GetComponent<RankingRootControl>() : nullptr;
  ASSERT_TRUE(layer);
  RankingControlBase& board = layer->Showing();
  // The tab's own first query must be over, or its reply could mix with the rows put in below.
  ASSERT_FALSE(board.isRequest);
  // These rows come in by hand and not through a reply, so the page number, the refresh signal and
  // the visibility of Body are set by hand too.
  board.ProcessRespondData(Page(5000, 60));
  board.RefreshRankingData();
  board.page = 2;
  board.onRefreshed();
  layer->Object().Find("Body")->SetActive(true);
  game.Frames(2);

  auto* list = layer->Object().Find("Body/List")->GetComponent<engine::RecyclingList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->ItemCount(), 60);
  // Fewer than 15 row objects serve 60 items. The number is kept, to check after the scroll that
  // no row object was added.
  const auto rows = list->Content()->Object().Children().size();
  EXPECT_LT(rows, 15u);
  ASSERT_TRUE(list->RowOf(0));
  EXPECT_EQ(list->RowOf(0)->Find("Card/Rank")->GetComponent<engine::Text>()->GetText(), "1");
  EXPECT_FALSE(board.isRequest);

  // Down to the end: the rows are reused, and the next page is asked for.
  list->ScrollTo(60, 1, 1);
  game.Frames(2);
  EXPECT_EQ(list->Content()->Object().Children().size(), rows);
  ASSERT_TRUE(list->RowOf(59));
  EXPECT_EQ(list->RowOf(59)->Find("Card/Rank")->GetComponent<engine::Text>()->GetText(), "60");
  // The next page is asked for (a quick service may have answered it within those frames).
  EXPECT_TRUE(board.isRequest || board.page == 3);
  testing_support::SettleWeb();
  EXPECT_FALSE(board.isRequest);
  // The answered query for page 2 moves the board on to page 3.
  EXPECT_EQ(board.page, 3);
}

// Counts the events of one name.
class EventCount final : public data::AnalyticsPort {
 public:
  explicit EventCount(std::string name) : name_(std::move(name)) {}
  // The comparison adds 1 for the wanted name and 0 for others.
  void Track(const std::string& name, const Properties&, bool) override { count += name == name_; }
  int count = 0;

 private:
  std::string name_;
};

TEST(RankingLayer, EachBoardShownSendsOneRankShow) {
  const testing_support::GameService service;
  RunningGame game({.passedLevel = 4, .prepare = [&] {
                      service.ApplySettings();
                      engine::Provide<data::AnalyticsPort>(std::make_unique<EventCount>("Rank_Show"));
                    }});
  DB::Account().SetRankNameOpen(1);
  // The cast holds because this test itself provided an EventCount as the analytics port.
  const auto shows = [] { return static_cast<EventCount&>(engine::Service<data::AnalyticsPort>()).count; };
  // Settles the web twice, as the second of game time in between may send further requests.
  const auto settle = [&] {
    testing_support::SettleWeb();
    game.Seconds(1);
    testing_support::SettleWeb();
  };
  auto* bar = screens::SceneMainBottom::instance();
  ASSERT_TRUE(bar);
  bar->ClickBtn(bar->Object().Find("Ranking")->GetComponent<shell::MButton>());
  settle();
  auto* layer = bar->CurrentContent() ? bar->CurrentContent()->GetComponent<RankingRootControl>() : nullptr;
  ASSERT_TRUE(layer);
  EXPECT_EQ(shows(), 1);  // the first page of the all-time board
  layer->OnToggleMonthPersonalRank();
  settle();
  EXPECT_EQ(shows(), 2);  // the first page of the month board
  layer->OnToggleAllPersonalRank();
  settle();
  EXPECT_EQ(shows(), 3);  // the all-time board again, from its kept rows
}

// A rename reaches the service's boards at once, not with the next level's upload.
TEST(RankingLayer, ARenameShowsOnTheBoardsAtOnce) {
  const testing_support::GameService service;
  RunningGame game({.passedLevel = 4, .prepare = [&] { service.ApplySettings(); }});
  UploadStars(game, 7);

  // A count of 0 and a price of 0 make the rename free, so the test does not depend on the
  // player's gold.
  DB::Tmp().SetRenameCount(0);
  MakeSureRenameDialog::Show("Renamed", 0, nullptr);
  game.Frames(30);
  auto* sure = testing_support::TopContent<MakeSureRenameDialog>(shell::LayerEnum::Popup);
  ASSERT_TRUE(sure);
  sure->OkButtonClick();
  game.Frames(30);
  testing_support::SettleWeb();
  game.Frames(2);

  RankManager::Rows rows;
  // Asks the service itself and not the layer, so a name changed only on the device would not
  // pass.
  RankManager::I().GetStarTotalRank(1, 20, [&](bool, engine::WebRequestState, RankManager::Rows found) {
    rows = std::move(found);
  });
  testing_support::SettleWeb();
  game.Frames(3);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().name, "Renamed");
}

}  // namespace
}  // namespace online
