/*
 * Plays the team pages, from joining and creating a team to editing it, asking for energy and
 * picking a badge, and checks tips, buttons, records and layout. A test starts the game at a
 * level, queues one-time replies for the paths it wants to control, presses a button and lets the
 * game run on with Settle before it looks. Paths without a queued reply get the real service's
 * answer, which some tests rely on. Tips stay on screen for a while, so the longer waits between
 * steps clear an old tip before the next one is read.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "data/config/cf_const.h"
#include "data/records/team.h"
#include "data/records/user.h"
#include "online/rank/rank_name_dialog.h"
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

// Runs the same join six times and tells the outcomes apart by callback, dialog, record and tip.
TEST_F(TeamTabTest, JoinRepliesAreToldApart) {
  struct Case {
    const char* type;
    std::string reply;
    int status;
    const char* tip;  // empty: none
    bool joined, closed;
  };
  // An accepted request closes the dialog for both types, but an Open team makes the player a
  // member at once, while a Close team just receives an application and says so in a tip. A failed
  // request or a refusal leaves the dialog open and reports no join. Refusals come with HTTP
  // status 200 and code 0, so the status alone does not decide.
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
    // The time is reset for each case because a value other than 0 is read below as an accepted
    // request; the first case's time would otherwise spoil the later refusals.
    data::DB::Team().SetAddTeamTime(0);
    auto* dialog = shell::SceneMgr::AddTopNode<TeamJoinDialog>(TeamJoinDialog::kPath);
    ASSERT_TRUE(dialog);
    bool joined = false;
    dialog->onJoinSuccess = [&joined] { joined = true; };
    dialog->Show(Info("j1", c.type), true);
    Settle();
    EXPECT_TRUE(dialog->joinBtn->Interactable());
    proxy.ReplyOnce(c.reply, c.status, "/team/JoinTeam");
    // A successful join destroys the dialog, so the raw pointer must not be used after Settle. The
    // handle turns false once the dialog is gone, which is also why Close is guarded at the end of
    // the round.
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
  // A full team, 30 of 30, disables both buttons and changes the caption. A player who is already
  // in a team can still open the dialog from the row, but cannot join there. The third case is the
  // one where joining is possible.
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
    // Called directly, not through the button, because the full team's row button is disabled and
    // its dialog must be checked as well.
    row->OpenJoinDialog();
    Settle();
    auto* dialog = TopDialog<TeamJoinDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->joinBtn->Interactable(), c.dialogButton);
    dialog->Close();
    // The test made this row itself, outside any list, so it also removes it before the next case.
    node->Owner().Destroy(node);
    Settle(3);
  }
}

// The join dialog's member list lies inside the dialog and above its join button, and its rows inside it.
TEST_F(TeamTabTest, TheJoinDialogsMemberRowsStayInsideTheirList) {
  Start(25);
  Json members = Json::array();
  for (int i = 0; i < 8; ++i) members.push_back(Member("u" + std::to_string(i), "j2", i == 0));
  // The dialog's member rows come from this path. The reply is queued before Show so that the
  // eight members are there when the list loads.
  proxy.ReplyOnce(Envelope(members).dump(), 200, "/ranking/get");
  auto* dialog = shell::SceneMgr::AddTopNode<TeamJoinDialog>(TeamJoinDialog::kPath);
  ASSERT_TRUE(dialog);
  dialog->Show(Info("j2", "Open", 8), true);
  Settle(1);
  // A missing node is reported with EXPECT, since gtest's ASSERT cannot be used in a function that
  // returns a value. The empty rectangle lets the remaining checks run.
  const auto bounds = [&](const char* path) {
    engine::SceneObject* node = dialog->Object().Find(path);
    EXPECT_TRUE(node) << path;
    return node ? node->MakeRect().ScreenBounds() : engine::Rect{};
  };
  // Half a unit of slack on each side keeps rounding in the layout from failing the test.
  const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
           inner.YMax() <= outer.YMax() + kSlack;
  };
  const engine::Rect panel = bounds("Root"), list = bounds("Root/Members"), join = bounds("Root/Join");
  EXPECT_TRUE(inside(list, panel));
  EXPECT_TRUE(list.Intersection(join).Empty());
  EXPECT_TRUE(list.Intersection(bounds("Root/Stats")).Empty());
  ASSERT_EQ(dialog->pScroll.items.size(), 8u);
  int shown = 0;
  for (int i = 0; i < 8; ++i) {
    engine::SceneObject* row = dialog->pScroll.List()->RowOf(i);
    if (!row || !row->ActiveSelf()) continue;
    const engine::Rect rect = row->MakeRect().ScreenBounds();
    if (rect.Intersection(list).Empty()) continue;  // scrolled out of sight
    ++shown;
    EXPECT_GE(rect.x, list.x - 0.5f) << i;
    EXPECT_LE(rect.XMax(), list.XMax() + 0.5f) << i;
  }
  // Rows out of sight are skipped above, so without this minimum the loop could pass with nothing
  // measured.
  EXPECT_GE(shown, 3);
  // The first row starts at the list's top.
  ASSERT_TRUE(dialog->pScroll.List()->RowOf(0));
  // The y axis points up, so YMax is the top edge.
  EXPECT_NEAR(dialog->pScroll.List()->RowOf(0)->MakeRect().ScreenBounds().YMax(), list.YMax(), 1);
}

TEST_F(TeamTabTest, TheRequiredLevelStepsByFiftyUpToTheCurrentLevel) {
  Start(25);
  // Builds a fresh form per call, so steps from one check do not carry over to another. The
  // current level is the one after the last passed level, hence the minus one. A null team stands
  // for a new one, which starts at 0; otherwise the form takes the team's own level and type.
  const auto form = [this](int currentLevel, const TeamInfo* team) {
    data::DB::User().SetMaxPassedLevel(currentLevel - 1);
    engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(TeamCreate::kPath);
    auto* limit = node->GetComponent<TeamCreate>()->limitInfoUI.Get();
    limit->Init(team);
    Settle(3);  // earlier tips go
    return limit;
  };
  // Returns the level after the press and whether the tip about going too high came up. The tip is
  // compared by text, so an older one must be gone first, which form sees to.
  const auto press = [this](TeamLimitInfoUI* limit, bool up) {
    (up ? limit->requiredLvRightBtn : limit->requiredLvLiftBtn)->ClickSelf();
    Settle(0.1);
    return std::make_pair(limit->requiredLv, TextAt("MsgTip") == Text("Language220"));
  };
  using Step = std::pair<int, bool>;
  {
    TeamLimitInfoUI* limit = form(31, nullptr);
    // The next step, 50, lies above the current level 31, so the value stays at 0 and the tip
    // explains it.
    EXPECT_EQ(press(limit, true), (Step{0, true}));
    EXPECT_EQ(limit->requiredLvTex->GetText(), "0");
  }
  {
    TeamLimitInfoUI* limit = form(120, nullptr);
    EXPECT_EQ(press(limit, true), (Step{50, false}));
    EXPECT_EQ(press(limit, true), (Step{100, false}));
    // From 100 the next step would be 150, above level 120, so the third press changes nothing.
    EXPECT_EQ(press(limit, true), (Step{100, true}));
    EXPECT_EQ(limit->requiredLvTex->GetText(), "100");
  }
  // Editing a team steps from its own level.
  const TeamInfo team = Info("m1", "Close", 3, 150);
  EXPECT_EQ(form(260, &team)->requiredLvTex->GetText(), "150");
  EXPECT_EQ(press(form(260, &team), true), (Step{200, false}));
  EXPECT_EQ(press(form(260, &team), false), (Step{100, false}));
  // The team's 150 is already above level 120. Pressing up then ends at 100, the highest multiple
  // of 50 that level 120 allows, and shows the tip.
  EXPECT_EQ(press(form(120, &team), true), (Step{100, true}));
  TeamLimitInfoUI* limit = form(120, &team);
  EXPECT_EQ(limit->teamType, "Close");
  limit->typeLiftBtn->ClickSelf();
  EXPECT_EQ(limit->teamType, "Open");
  EXPECT_EQ(limit->teamTypeTex->GetText(), "Open");
}

TEST_F(TeamTabTest, CreatingChecksNameAndGoldAndPaysOnceAfterTheServiceAgrees) {
  Start(25);
  // Less than the 300 a team costs, so the gold check further down is reached with a valid name
  // and refuses it.
  data::DB::Bag().SetProp("Money", 100);
  TeamLayer* layer = OpenTeamTab();
  ASSERT_TRUE(layer);
  layer->Nodes().createTeamBtn->ClickSelf();
  Settle();
  TeamCreate* page = layer->teamCreate.Get();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->baseInfoUI->teamIconName, "team-icon-1");
  EXPECT_EQ(page->limitInfoUI->teamType, "Open");

  page->baseInfoUI->nameField->onEndEdit.Invoke("");
  page->createBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language240"));
  // What the service would refuse is told, with its reason, before anything is owed.
  const std::pair<const char*, const char*> refused[] = {
      {"   ", "Language3266"}, {"\u3000\u3000", "Language3266"}, {"A\u0085b", "Language3267"}};
  // Names of nothing but spaces, the wide U+3000 included, get one tip, and the control character
  // U+0085 inside a name gets another. CreateTeamCost stays 0 because the game refuses them
  // itself.
  for (const auto& [name, tip] : refused) {
    page->baseInfoUI->nameField->onEndEdit.Invoke(name);
    Settle(3);
    page->createBtn->ClickSelf();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), Text(tip)) << name;
    EXPECT_EQ(data::DB::Team().CreateTeamCost(), 0);
  }
  page->baseInfoUI->nameField->onEndEdit.Invoke("  Sorters ");
  EXPECT_EQ(page->baseInfoUI->teamName, "Sorters");
  Settle(3);
  page->createBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language53"));
  // Up to here no press has reached the service: the name and gold checks come before the request.
  EXPECT_EQ(Requests("/team/CreateTeam"), 0);

  data::DB::Bag().SetProp("Money", 1000);
  // The service refuses this first request, and the gold must stay at 1000, since payment waits
  // for its agreement.
  proxy.ReplyOnce(Envelope(nullptr, 0, "Taken").dump(), 200, "/team/CreateTeam");
  Settle(3);
  page->createBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language245"));
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), 1000);

  // The index counts from 0 while the icon names count from 1, so index 6 is team-icon-7.
  page->baseInfoUI->SetBadgeIndex(6);
  page->createBtn->ClickSelf();
  page->createBtn->ClickSelf();  // a second press while the first is on its way
  Settle();
  // One request is the refused "Taken", the other the creation that succeeded; the double press
  // added none. The gold confirms it: 1000 - 300 = 700.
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
  // Boards can be empty even when the list has an entry, so both are checked before the
  // dereference.
  ASSERT_TRUE(TeamDataMgr::I().MyBoardsInfos.front().Boards);
  const auto& entries = *TeamDataMgr::I().MyBoardsInfos.front().Boards;
  // Entries are keyed by user id, which is how the player's own request is found among others.
  const auto own = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == MyId(); });
  ASSERT_NE(own, entries.end());
  EXPECT_EQ(own->second.LifeMax, 5);
  EXPECT_EQ(own->second.LifeReceived, 0);
  EXPECT_FALSE(board->requestEnergyBtn->CanAsk());
  EXPECT_TRUE(board->requestEnergyBtn->noCanAskObj->ActiveSelf());
  // Four hours, as the service counts them.
  EXPECT_THAT(board->requestEnergyBtn->timeTex->GetText(), testing::MatchesRegex("04:00:00|03:59:5[0-9]"));
}

// On the team tab's creation page, with a name typed.
class TeamCreateTest : public TeamTabTest {
 protected:
  TeamCreate* OpenCreatePage() {
    Start(25);
    TeamLayer* layer = OpenTeamTab();
    if (!layer) return nullptr;
    layer->Nodes().createTeamBtn->ClickSelf();
    Settle();
    TeamCreate* page = layer->teamCreate.Get();
    if (page) page->baseInfoUI->nameField->onEndEdit.Invoke("Sorters");
    return page;
  }
};

TEST_F(TeamCreateTest, ARefusedCreationTellsItsReason) {
  TeamCreate* page = OpenCreatePage();
  ASSERT_TRUE(page);
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  // The reason stands in the envelope's msg: whole sentences with code 400, single words with 409.
  // The two 400 sentences lead to tips of their own, while AlreadyInTeam and Taken share one.
  const struct {
    int code;
    const char* msg;
    const char* tip;
  } cases[] = {{400, "the name must have 1 to 20 characters", "Language3250"},
               {400, "the description may have 100 characters", "Language3257"},
               {409, "AlreadyInTeam", "Language245"},
               {409, "Taken", "Language245"}};
  for (const auto& [code, msg, tip] : cases) {
    SCOPED_TRACE(msg);
    Settle(3);
    proxy.ReplyOnce(Envelope(nullptr, code, msg).dump(), 200, "/team/CreateTeam");
    page->createBtn->ClickSelf();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), Text(tip));
    // None of the refusals may cost gold, so the amount read before the loop holds throughout.
    EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold);
  }
}

// A creation whose reply is lost is paid for when the service shows the player in a team made since, whatever its
// name is by then, and owes nothing when it does not.
TEST_F(TeamCreateTest, ACreationWithALostReplyIsSettledByTheServicesWord) {
  TeamCreate* page = OpenCreatePage();
  ASSERT_TRUE(page);
  int gold = data::DB::Bag().GetProp(data::PropID::Money);
  const int before = gold;
  // Makes a team reply whose creation time lies the given number of seconds back, written in UTC
  // as the trailing Z says. The id is the same in each reply, so the cases differ in name and age
  // alone.
  const auto team = [](const char* name, int64_t secondsAgo) {
    const std::time_t made = std::time(nullptr) - secondsAgo;  // on the service's clock
    char created[32];
    std::strftime(created, sizeof created, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&made));
    Json info = Team("s1");
    info["name"] = name;
    info["created"] = created;
    return info;
  };
  // The creation time decides, not the name: a team from a day ago (86'400 seconds) has the typed
  // name and is not paid for, while a new one called Packers is.
  const struct {
    const char* what;
    std::optional<Json> myTeam;  // the service's word; none: the real one's (no team)
    int paid;
  } cases[] = {{"not made", std::nullopt, 0},
               {"a team made a day before", team("Sorters", 86'400), 0},
               {"made", team("Sorters", 0), 300},
               {"made, and renamed since", team("Packers", 0), 300}};
  for (const auto& [what, myTeam, paid] : cases) {
    SCOPED_TRACE(what);
    // Status 500 leaves open whether the team was made, so the game has to ask for the player's
    // team to find out.
    proxy.ReplyOnce("", 500, "/team/CreateTeam");
    if (myTeam) proxy.ReplyOnce(Envelope(*myTeam).dump(), 200, "/team/GetMyTeam");
    // Holding the proxy keeps the reply back, so the debt can be seen before it is settled.
    // Without the hold, the checks right after the click would depend on timing.
    proxy.Hold();
    page->createBtn->ClickSelf();
    EXPECT_EQ(data::DB::Team().CreateTeamCost(), 300);  // owed while the request is out
    EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold);
    proxy.Release();
    Settle(0.5);
    // The debt is cleared in the unpaid cases too; if it stayed, a later team could be charged for
    // it.
    EXPECT_EQ(data::DB::Team().CreateTeamCost(), 0);
    EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold - paid);
    // The cases share one purse, so the expected gold carries over: 0 + 0 + 300 + 300 makes the
    // 600 checked after the loop.
    gold -= paid;
  }
  Settle(10.2);  // a poll of the tab after the paid creations pays nothing more
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), before - 600);
}

// Every box of a team page holds no more than the service takes.
TEST_F(TeamTabTest, TheInputsHoldWhatTheServiceTakes) {
  Start(25);
  auto& resources = engine::Service<engine::Resources>();
  // 300 characters are more than the largest limit tested, 200, so the length that remains is the
  // box's own limit. Plain x keeps bytes and characters equal.
  const auto limitOf = [](engine::InputField* input) {
    input->SetText(std::string(300, 'x'));
    return input->GetText().size();
  };
  engine::SceneObject* create = resources.Instantiate(TeamCreate::kPath);
  EXPECT_EQ(limitOf(create->GetComponent<TeamCreate>()->baseInfoUI->nameField.Get()), 20u);
  EXPECT_EQ(limitOf(create->GetComponent<TeamCreate>()->baseInfoUI->descField.Get()), 100u);
  engine::SceneObject* search = resources.Instantiate(TeamSearch::kPath);
  EXPECT_EQ(limitOf(search->GetComponent<TeamSearch>()->inputName.Get()), 20u);
  engine::SceneObject* board = resources.Instantiate(TeamBoard::kPath);
  EXPECT_EQ(limitOf(board->GetComponent<TeamBoard>()->chatInput.Get()), 200u);
  RankNameDialog::Show(nullptr, nullptr);
  Settle();
  auto* name = TopDialog<RankNameDialog>();
  ASSERT_TRUE(name);
  EXPECT_EQ(limitOf(name->nameInputField.Get()), 32u);
}

// The pair holds the ticks the service sends and the text expected on the button; an empty text
// means that asking is open.
class AskButtonTest : public TeamTabTest, public testing::WithParamInterface<std::pair<int64_t, std::string>> {};

TEST_P(AskButtonTest, TheTimeLeftCountsDownOrOpensAsking) {
  const auto [ticks, shown] = GetParam();
  Start(25);
  // Capturing starts before the tab opens, because the error is logged while the replies are being
  // handled.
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
  // Compares two booleans, so it also fails when a usable span logs the error. Of the four spans,
  // only the last is above the bound.
  EXPECT_EQ(log.Contains("ask btn time error. ENDTIMESPAN: " + std::to_string(ticks)), ticks > 100'000'000'000'000'000);
}

// There are 10'000'000 ticks to a second, so 36'000'000'000 ticks are 3600 seconds, one hour. Zero
// and a span that ended 5 seconds ago open asking, and so does the absurdly large one, which is
// logged as well.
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
  // A refusal with a known word gets its own tip, and a failed request the general one. Neither
  // starts the countdown, so the second round can ask again with the same button.
  for (const auto& [reply, status, tip] : {std::tuple{Envelope(nullptr, 0, "Cooling").dump(), 200, "Language243"},
                                           std::tuple{std::string(), 500, "Language55"}}) {
    proxy.ReplyOnce(reply, status, "/team/AskLive");
    Settle(3);
    ask->Ask();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), Text(tip));
    // The mask must come down after a failure too, not just after a successful ask.
    EXPECT_FALSE(TeamMaskCtl::I()->Object().ActiveSelf());
  }
}

TEST(TeamBoardText, TheCountdownShowsWholeHours) {
  EXPECT_EQ(CountdownText(3600), "01:00:00");
  EXPECT_EQ(CountdownText(0), "00:00:00");
  // Hours do not wrap at a day: 26 hours and 61 seconds give 26:01:01, not 02:01:01.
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
  // Choosing a badge also closes the picker, with no separate confirmation.
  EXPECT_FALSE(TopDialog<TeamSelectBadge>());

  testing_support::LogCapture log;
  TeamInfo info;
  // The picker offers 68 badges, so 99 has no sprite. The form must log the unknown name and show
  // the first icon instead of an empty one.
  info.badge = "team-icon-99";
  form->Init(&info);
  EXPECT_TRUE(log.Contains("team-icon-99"));
  EXPECT_EQ(form->iconImg->GetSprite(),
            engine::Service<engine::Resources>().Load<engine::Sprite>("Sprites/TeamIcon/team-icon-1"));
}

// In the player's language: "Player" in English, "Jugador" in Spanish.
TEST_F(TeamTabTest, ANamelessMemberShowsPlayerAndTheIdsStart) {
  Start(60);
  MemberInfo member;
  member.userId = "abcdefghij";
  // The first eight characters of the id are used; the shorter id below is taken whole.
  EXPECT_EQ(MemberName(member), "Playerabcdefgh");
  member.userId = "abcde";
  EXPECT_EQ(MemberName(member), "Playerabcde");
  // The word is looked up when the name is asked for, so a language change shows at once without
  // touching the member.
  shell::LanguageManager::Instance().SetLanguage("Spanish");
  EXPECT_EQ(MemberName(member), "Jugadorabcde");
  // A real name replaces both the word and the id, whatever the language.
  member.projection.Account.name = "Zed";
  EXPECT_EQ(MemberName(member), "Zed");
}

}  // namespace
}  // namespace online::TradeUnion
