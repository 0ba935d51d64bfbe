// The team tab's polls on a stepped clock: each reply lands in the frame its request left, so the counts over a
// span follow from the intervals alone.
#include <cmath>
#include <set>

#include "engine/engine.h"
#include "engine/services.h"
#include "engine/web/web_client.h"
#include "online/team_screens/my_team.h"
#include "online/team_screens/team_board.h"
#include "online/team_screens/team_common.h"
#include "team_tab_fixture.h"

namespace online::TradeUnion {
namespace {

// Neither span lies within a second of a multiple of an interval from 10 to 20.
constexpr double kSpan = 101;
constexpr double kSlowSpan = 151;

class TeamPollsTest : public TeamTabTest {
 protected:
  // Frames of 1/60 s, each followed by the replies to what it sent.
  void Stepped(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      game->Frames(1);
      testing_support::SettleWeb();
    }
  }
  // The same, each reply held back until the oldest request has waited `latency` seconds.
  void SteppedSlow(double seconds, double latency) {
    engine::WebClient& web = engine::Service<engine::WebClient>();
    double waited = 0;
    proxy.Hold();
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      game->Frames(1);
      waited = web.PendingCount() > 0 ? waited + 1.0 / 60 : 0;
      if (waited < latency - 1e-9) continue;
      proxy.Release();
      testing_support::SettleWeb();
      proxy.Hold();
      waited = 0;
    }
    proxy.Release();
    testing_support::SettleWeb();
  }
  // A member of "m1" on the board, the service answering every read with that team.
  TeamBoard* OpenBoardStepped() {
    ScriptMyTeam("m1", false);
    for (int reply = 0; reply < 40; ++reply) {
      proxy.ReplyOnce(Envelope(Team("m1")).dump(), 200, "/team/GetMyTeam");
      proxy.ReplyOnce(Envelope(Json::array({{{"Boards", Json::object()}}})).dump(), 200, "/team/GetBoards");
      proxy.ReplyOnce(Envelope(Json::array({Member(MyId(), "m1", false)})).dump(), 200, "/ranking/get");
    }
    screens::SceneMainBottom* bar = screens::SceneMainBottom::instance();
    if (!bar || !bar->ClickBtnTeam()) return nullptr;
    Stepped(0.5);
    return Layer() ? Layer()->teamBoard.Get() : nullptr;
  }
  struct Counts {
    int boards, myTeam, members;
  };
  Counts Now() { return {Requests("/team/GetBoards"), Requests("/team/GetMyTeam"), Requests("/ranking/get")}; }
  static bool WholeSecondsIn(double seconds, int low, int high) {
    return seconds == std::floor(seconds) && seconds >= low && seconds <= high;
  }
  static int Ticks(double interval, double span = kSpan) { return static_cast<int>(std::floor(span / interval)); }
};

TEST_F(TeamPollsTest, IntervalsAreWholeSecondsDrawnFromTheirRange) {
  Start(25);
  for (const auto& [low, high] : {std::pair{15, 20}, std::pair{10, 15}}) {
    std::set<int> drawn;
    for (int draw = 0; draw < 600; ++draw) drawn.insert(team::DrawSeconds(low, high));
    EXPECT_EQ(*drawn.begin(), low);
    EXPECT_EQ(*drawn.rbegin(), high);
    EXPECT_EQ(static_cast<int>(drawn.size()), high - low + 1);
  }
}

TEST_F(TeamPollsTest, TheBoardAndTheTabPollAtTheirIntervalsWhileTheTabLives) {
  Start(25);
  TeamBoard* board = OpenBoardStepped();
  ASSERT_TRUE(board);
  const double interval = board->loopGetBoardsCallSeq.Seconds();
  EXPECT_TRUE(WholeSecondsIn(interval, 15, 20)) << interval;
  const Counts before = Now();
  EXPECT_EQ(before.boards, 1);  // the page's first load
  EXPECT_EQ(before.myTeam, 1);

  Stepped(kSpan);
  const Counts after = Now();
  EXPECT_EQ(Page(), "TeamBoard");
  EXPECT_EQ(after.boards - before.boards, Ticks(interval)) << "board interval " << interval;
  EXPECT_EQ(after.myTeam - before.myTeam, Ticks(10));
  EXPECT_EQ(after.members, before.members);  // the tab's poll reads only the team

  // Another tab destroys the team tab and its polls.
  ASSERT_TRUE(screens::SceneMainBottom::instance()->ClickBtnHome());
  Stepped(1);
  const Counts left = Now();
  Stepped(45);
  EXPECT_EQ(Now().boards, left.boards);
  EXPECT_EQ(Now().myTeam, left.myTeam);
}

// Only the board's first load restarts its timer, only the first team answers restart the tab's: poll replies
// that take 4 s shift neither.
TEST_F(TeamPollsTest, SlowPollRepliesShiftNeitherTheBoardNorTheTab) {
  Start(25);
  TeamBoard* board = OpenBoardStepped();
  ASSERT_TRUE(board);
  const double interval = board->loopGetBoardsCallSeq.Seconds();
  const Counts before = Now();
  SteppedSlow(kSlowSpan, 4);
  const Counts after = Now();
  EXPECT_EQ(Page(), "TeamBoard");
  EXPECT_EQ(after.boards - before.boards, Ticks(interval, kSlowSpan)) << "board interval " << interval;
  EXPECT_EQ(after.myTeam - before.myTeam, Ticks(10, kSlowSpan));
}

TEST_F(TeamPollsTest, TheMyTeamPagePollsItsMembersAndTheBoardStops) {
  Start(25);
  ASSERT_TRUE(OpenBoardStepped());
  Layer()->Nodes().myTeamBtn->ClickSelf();
  Stepped(0.5);
  MyTeam* page = Layer()->myTeam.Get();
  ASSERT_TRUE(page);
  const double interval = page->delaySeq.Seconds();
  EXPECT_TRUE(WholeSecondsIn(interval, 10, 15)) << interval;
  const Counts before = Now();

  Stepped(kSpan);
  const Counts after = Now();
  EXPECT_EQ(after.members - before.members, Ticks(interval)) << "member interval " << interval;
  EXPECT_EQ(after.myTeam - before.myTeam, Ticks(10));
  EXPECT_EQ(after.boards, before.boards);
}

}  // namespace
}  // namespace online::TradeUnion
