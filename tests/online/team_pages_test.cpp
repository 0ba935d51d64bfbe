#include <gmock/gmock.h>

#include "data/config/cf_const.h"
#include "data/records/team.h"
#include "data/records/user.h"
#include "online/team_screens/my_team.h"
#include "online/team_screens/team_board.h"
#include "online/team_screens/team_create.h"
#include "online/team_screens/team_lists.h"
#include "shell/language/language_manager.h"
#include "shell/ui/scene_mgr.h"
#include "support/pointer_driver.h"
#include "team_tab_fixture.h"

namespace online::TradeUnion {
namespace {

using testing_support::TextAt;

std::string Text(const std::string& key) { return shell::LanguageManager::Instance().Translate(key); }

TeamInfo Info(const std::string& id, const std::string& type, int members = 1, int required = 0) {
  TeamInfo info;
  info.id = id;
  info.name = "Team " + id;
  info.badge = "team-icon-2";
  info.type = type;
  info.members = members;
  info.requiredLevel = required;
  return info;
}

TEST_F(TeamTabTest, JoinRepliesAreToldApart) {
  struct Case {
    const char* type;
    std::string reply;
    int status;
    const char* tip;  // empty: none
    bool joined, closed;
  };
  const Case cases[] = {
      {"Open", Envelope(nullptr).dump(), 200, "", true, true},
      {"Close", Envelope(nullptr).dump(), 200, "Language242", false, true},
      {"Open", "", 500, "Language55", false, false},
      {"Open", Envelope(nullptr, 0, "RequiredLevel").dump(), 200, "Language248", false, false},
      {"Open", Envelope(nullptr, 0, "Full").dump(), 200, "Language219", false, false},
      {"Open", Envelope(nullptr, 0, "Banned").dump(), 200, "Language247", false, false},
  };
  Start(25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip + std::string(" ") + c.type);
    data::DB::Team().SetAddTeamTime(0);
    auto* dialog = shell::SceneMgr::AddTopNode<TeamJoinDialog>(TeamJoinDialog::kPath);
    ASSERT_TRUE(dialog);
    bool joined = false;
    dialog->onJoinSuccess = [&joined] { joined = true; };
    dialog->Show(Info("j1", c.type), true);
    Settle();
    EXPECT_TRUE(dialog->joinBtn->Interactable());
    proxy.ReplyOnce(c.reply, c.status, "/team/JoinTeam");
    const engine::Handle<TeamJoinDialog> handle(dialog);
    dialog->Join();
    Settle(1);
    EXPECT_EQ(joined, c.joined);
    EXPECT_EQ(!handle || handle->Object().Destroyed(), c.closed);
    EXPECT_EQ(data::DB::Team().AddTeamTime() != 0, c.closed);
    if (*c.tip) {
      EXPECT_EQ(TextAt("MsgTip"), Text(c.tip));
    }
    if (handle) handle->Close();
    Settle(3);
  }
}

TEST_F(TeamTabTest, AFullTeamAndASearchFromATeamCannotBeJoined) {
  Start(25);
  struct Case {
    bool inTeam;
    int members;
    bool rowButton, dialogButton;
    const char* caption;
  };
  for (const Case& c : {Case{false, 30, false, false, "Language322"}, Case{true, 3, true, false, "Language163"},
                        Case{false, 3, true, true, "Language163"}}) {
    SCOPED_TRACE(c.members);
    engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(TeamItem::kPath);
    ASSERT_TRUE(node);
    TeamItem* row = node->Find("Root")->GetComponent<TeamItem>();
    row->Init(c.inTeam, Info("f1", "Open", c.members));
    EXPECT_EQ(row->joinBtn->Interactable(), c.rowButton);
    EXPECT_EQ(row->textJoinBtn->GetText(), Text(c.caption));
    EXPECT_EQ(row->membersTex->GetText(), std::to_string(c.members) + "/30");
    row->OpenJoinDialog();
    Settle();
    auto* dialog = TopDialog<TeamJoinDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->joinBtn->Interactable(), c.dialogButton);
    dialog->Close();
    node->Owner().Destroy(node);
    Settle(3);
  }
}

TEST_F(TeamTabTest, TheRequiredLevelStepsByFiftyUpToTheCurrentLevel) {
  Start(25);
  const auto form = [this](int currentLevel, const TeamInfo* team) {
    data::DB::User().SetMaxPassedLevel(currentLevel - 1);
    engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(TeamCreate::kPath);
    auto* limit = node->GetComponent<TeamCreate>()->limitInfoUI.Get();
    limit->Init(team);
    Settle(3);  // earlier tips go
    return limit;
  };
  const auto press = [this](TeamLimitInfoUI* limit, bool up) {
    (up ? limit->requiredLvRightBtn : limit->requiredLvLiftBtn)->ClickSelf();
    Settle(0.1);
    return std::make_pair(limit->requiredLv, TextAt("MsgTip") == Text("Language220"));
  };
  using Step = std::pair<int, bool>;
  {
    TeamLimitInfoUI* limit = form(31, nullptr);
    EXPECT_EQ(press(limit, true), (Step{0, true}));
    EXPECT_EQ(limit->requiredLvTex->GetText(), "0");
  }
  {
    TeamLimitInfoUI* limit = form(120, nullptr);
    EXPECT_EQ(press(limit, true), (Step{50, false}));
    EXPECT_EQ(press(limit, true), (Step{100, false}));
    EXPECT_EQ(press(limit, true), (Step{100, true}));
    EXPECT_EQ(limit->requiredLvTex->GetText(), "100");
  }
  // Editing a team steps from its own level.
  const TeamInfo team = Info("m1", "Close", 3, 150);
  EXPECT_EQ(form(260, &team)->requiredLvTex->GetText(), "150");
  EXPECT_EQ(press(form(260, &team), true), (Step{200, false}));
  EXPECT_EQ(press(form(260, &team), false), (Step{100, false}));
  EXPECT_EQ(press(form(120, &team), true), (Step{100, true}));
  TeamLimitInfoUI* limit = form(120, &team);
  EXPECT_EQ(limit->teamType, "Close");
  limit->typeLiftBtn->ClickSelf();
  EXPECT_EQ(limit->teamType, "Open");
  EXPECT_EQ(limit->teamTypeTex->GetText(), "Open");
}

TEST_F(TeamTabTest, CreatingChecksNameAndGoldAndPaysOnceAfterTheServiceAgrees) {
  Start(25);
  data::DB::Bag().SetProp("Money", 100);
  TeamLayer* layer = OpenTeamTab();
  ASSERT_TRUE(layer);
  layer->Nodes().createTeamBtn->ClickSelf();
  Settle();
  TeamCreate* page = layer->teamCreate.Get();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->baseInfoUI->teamIconName, "team-icon-1");
  EXPECT_EQ(page->limitInfoUI->teamType, "Open");

  page->baseInfoUI->nameField->onEndEdit.Invoke("   ");
  page->createBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language240"));
  page->baseInfoUI->nameField->onEndEdit.Invoke("  Sorters ");
  EXPECT_EQ(page->baseInfoUI->teamName, "Sorters");
  Settle(3);
  page->createBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language53"));
  EXPECT_EQ(Requests("/team/CreateTeam"), 0);

  data::DB::Bag().SetProp("Money", 1000);
  proxy.ReplyOnce(Envelope(nullptr, 0, "Taken").dump(), 200, "/team/CreateTeam");
  Settle(3);
  page->createBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language245"));
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), 1000);

  page->baseInfoUI->SetBadgeIndex(6);
  page->createBtn->ClickSelf();
  page->createBtn->ClickSelf();  // a second press while the first is on its way
  Settle();
  EXPECT_EQ(Requests("/team/CreateTeam"), 2);
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), 700);
  EXPECT_NE(data::DB::Team().AddTeamTime(), 0);
  ASSERT_TRUE(TeamDataMgr::I().MyTeamInfo);
  EXPECT_EQ(TeamDataMgr::I().MyTeamInfo->badge, "team-icon-7");
  EXPECT_EQ(Page(), "TeamBoard");
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Board", "MyTeam", "JoinRequests"}));

  // The leader's own board: asking shows the own request at once and then counts down.
  TeamBoard* board = Layer()->teamBoard.Get();
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->requestEnergyBtn->CanAsk());
  board->requestEnergyBtn->Ask();
  Settle(0.1);
  ASSERT_FALSE(TeamDataMgr::I().MyBoardsInfos.empty());
  ASSERT_TRUE(TeamDataMgr::I().MyBoardsInfos.front().Boards);
  const auto& entries = *TeamDataMgr::I().MyBoardsInfos.front().Boards;
  const auto own = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == MyId(); });
  ASSERT_NE(own, entries.end());
  EXPECT_EQ(own->second.LifeMax, 5);
  EXPECT_EQ(own->second.LifeReceived, 0);
  EXPECT_FALSE(board->requestEnergyBtn->CanAsk());
  EXPECT_TRUE(board->requestEnergyBtn->noCanAskObj->ActiveSelf());
  // Four hours, as the service counts them.
  EXPECT_THAT(board->requestEnergyBtn->timeTex->GetText(), testing::MatchesRegex("04:00:00|03:59:5[0-9]"));
}

class AskButtonTest : public TeamTabTest, public testing::WithParamInterface<std::pair<int64_t, std::string>> {};

TEST_P(AskButtonTest, TheTimeLeftCountsDownOrOpensAsking) {
  const auto [ticks, shown] = GetParam();
  Start(25);
  testing_support::LogCapture log;
  ScriptMyTeam("a1", false);
  proxy.ReplyOnce(Envelope({{"endTimeSpan", ticks}}).dump(), 200, "/team/GetLastRequestingLift");
  proxy.ReplyOnce(Envelope(Json::array()).dump(), 200, "/team/GetLives");
  proxy.ReplyOnce(Envelope(Json::array()).dump(), 200, "/team/GetBoards");
  ASSERT_TRUE(OpenTeamTab());
  RequestEnergyBtn* ask = Layer()->teamBoard->requestEnergyBtn.Get();
  EXPECT_EQ(ask->CanAsk(), shown.empty());
  if (!shown.empty()) {
    EXPECT_EQ(ask->timeTex->GetText(), shown);
  }
  EXPECT_EQ(log.Contains("ask btn time error. ENDTIMESPAN: " + std::to_string(ticks)), ticks > 100'000'000'000'000'000);
}

INSTANTIATE_TEST_SUITE_P(Spans, AskButtonTest,
                         testing::Values(std::pair<int64_t, std::string>{36'000'000'000, "01:00:00"},
                                         std::pair<int64_t, std::string>{0, ""},
                                         std::pair<int64_t, std::string>{-50'000'000, ""},
                                         std::pair<int64_t, std::string>{9'000'000'000'000'000'000, ""}));

TEST_F(TeamTabTest, ARefusedAskTellsWhy) {
  Start(25);
  ScriptMyTeam("a2", false);
  ASSERT_TRUE(OpenTeamTab());
  RequestEnergyBtn* ask = Layer()->teamBoard->requestEnergyBtn.Get();
  for (const auto& [reply, status, tip] : {std::tuple{Envelope(nullptr, 0, "Cooling").dump(), 200, "Language243"},
                                           std::tuple{std::string(), 500, "Language55"}}) {
    proxy.ReplyOnce(reply, status, "/team/AskLive");
    Settle(3);
    ask->Ask();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), Text(tip));
    EXPECT_FALSE(TeamMaskCtl::I()->Object().ActiveSelf());
  }
}

TEST(TeamBoardText, TheCountdownShowsWholeHours) {
  EXPECT_EQ(CountdownText(3600), "01:00:00");
  EXPECT_EQ(CountdownText(0), "00:00:00");
  EXPECT_EQ(CountdownText(26 * 3600 + 61), "26:01:01");
}

}  // namespace
}  // namespace online::TradeUnion

namespace online::TradeUnion {
namespace {

TEST_F(TeamTabTest, TheBadgePickerOffersSixtyEightAndAnUnknownBadgeShowsTheFirst) {
  Start(25);
  engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(TeamCreate::kPath);
  TeamBaseInfoUI* form = node->GetComponent<TeamCreate>()->baseInfoUI.Get();
  Settle(0.1);
  form->OpenBadgePicker();
  Settle();
  auto* picker = TopDialog<TeamSelectBadge>();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->tfItemRoot->Children().size(), 68u);
  picker->SetSelectItem(0);
  EXPECT_EQ(form->teamIconName, "team-icon-1");
  Settle();
  EXPECT_FALSE(TopDialog<TeamSelectBadge>());

  testing_support::LogCapture log;
  TeamInfo info;
  info.badge = "team-icon-99";
  form->Init(&info);
  EXPECT_TRUE(log.Contains("team-icon-99"));
  EXPECT_EQ(form->iconImg->GetSprite(),
            engine::Service<engine::Resources>().Load<engine::Sprite>("Sprites/TeamIcon/team-icon-1"));
}

TEST(TeamMemberName, ANamelessMemberShowsPlayerAndTheIdsStart) {
  MemberInfo member;
  member.userId = "abcdefghij";
  EXPECT_EQ(MemberName(member), "Playerabcdefgh");
  member.userId = "abcde";
  EXPECT_EQ(MemberName(member), "Playerabcde");
  member.projection.Account.name = "Zed";
  EXPECT_EQ(MemberName(member), "Zed");
}

}  // namespace
}  // namespace online::TradeUnion
