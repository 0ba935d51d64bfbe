/*
 * Drives the team tab through scripted replies: the board and its rows, helping, chat, the member
 * page, leaving, removing a member, and join applications. A test queues replies on the fixture's
 * proxy for a path, clicks a control, and lets time pass with Settle before it reads texts, gold
 * or request counts. Replies must be queued before the step that asks for them. Refusals arrive as
 * a message inside the reply's envelope, and several tests map these messages to the tip shown to
 * the player.
 */
#include <algorithm>

#include "data/records/bag.h"
#include "data/records/team.h"
#include "online/team_screens/kick_tips_dialog.h"
#include "online/team_screens/my_team.h"
#include "online/team_screens/team_board.h"
#include "shell/language/language_manager.h"
#include "support/pointer_driver.h"
#include "team_tab_fixture.h"

namespace online::TradeUnion {
namespace {

using testing_support::TextAt;

// The helpers return null when something is not there and leave the assertion to the test, since
// gtest's ASSERT macros work only in functions that return void.
class TeamBoardTest : public TeamTabTest {
 protected:
  // A member of "b1" whose board holds these entries.
  TeamBoard* OpenBoard(const Json& entries, bool leader = false) {
    // Membership is scripted before the tab opens, as it decides which page the tab shows.
    ScriptMyTeam("b1", leader);
    // ReplyOnce answers a single request, so four copies are queued for the repeated reads of the
    // team.
    for (int poll = 0; poll < 4; ++poll) proxy.ReplyOnce(Envelope(Team("b1")).dump(), 200, "/team/GetMyTeam");
    proxy.ReplyOnce(Envelope(Json::array({{{"Boards", entries}}})).dump(), 200, "/team/GetBoards");
    if (!OpenTeamTab() || !Layer()->teamBoard) return nullptr;
    return Layer()->teamBoard.Get();
  }
  // Each type gets the same fields, so a chat carries life counts too. The creation time is fixed,
  // which lets a test compare the time text exactly.
  static Json Entry(const std::string& id, const std::string& type, const std::string& user, int received = 0,
                    int max = 5, const Json& senders = Json::array()) {
    return {{"GUID", id},          {"Type", type},         {"UserId", user},       {"UserName", "Name " + user},
            {"Content", "Hello " + user}, {"Created", "2024-03-04T05:06:07Z"}, {"LifeReceived", received},
            {"LifeMax", max},       {"LifeSenders", senders}};
  }
  // On the board of a teammate's request, 1 of 5 received.
  RequestItemInBoard* OpenOneRequest(TeamBoard*& board) {
    // The board goes back through the reference because some tests need it as well as the row. It
    // may be set even when the returned row is null.
    Start(25);
    board = OpenBoard({{"r1", Entry("r1", "RequestingLife", "u2", 1, 5)}});
    return board ? RowAt<RequestItemInBoard>(board, 0) : nullptr;
  }
  static int Gold() { return data::DB::Bag().GetProp(data::PropID::Money); }
  template <class Row>
  Row* RowAt(TeamBoard* board, int index) {
    // The list has objects just for the rows near the view, so an index outside it gives null
    // until the list is scrolled there.
    engine::SceneObject* node = board->pScroll->RowOf(index);
    return node ? node->Find("Root")->GetComponent<Row>() : nullptr;
  }
};

TEST_F(TeamBoardTest, EachKindOfEntryHasItsRow) {
  Start(25);
  // No team time is stored at first; once the tab has opened for a member it must no longer be 0.
  ASSERT_EQ(data::DB::Team().AddTeamTime(), 0);
  // Keys in the order of the text (these JSON objects sort them).
  TeamBoard* board = OpenBoard({{"1r", Entry("1r", "RequestingLife", "u2", 1, 5)},
                                {"2r", Entry("2r", "RequestingLife", "u3", 0, 0)},
                                {"3j", Entry("3j", "JoinTeam", "u4")},
                                {"4c", Entry("4c", "Chat", "u6")},
                                {"5x", Entry("5x", "Weird", "u5")}});
  ASSERT_TRUE(board);
  ASSERT_EQ(board->RowCount(), 5);
  EXPECT_NE(data::DB::Team().AddTeamTime(), 0);
  // Scrolled to the top so that rows 0 to 2 have objects; the last row is scrolled to further down
  // for the same reason.
  board->pScroll->ScrollTo(0);
  Settle(0.1);
  auto* request = RowAt<RequestItemInBoard>(board, 0);
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->helpBtn->Object().ActiveSelf());
  EXPECT_TRUE(request->helpBtn->Interactable());
  EXPECT_EQ(request->_cellHeartProgressText->GetText(), "1/5");
  // One of five lives fills 1 / 5 = 0.2 of the bar.
  EXPECT_FLOAT_EQ(request->_cellHeartProgress->FillAmount(), 0.2f);
  // A request of no lives counts as full and fills nothing.
  auto* empty = RowAt<RequestItemInBoard>(board, 1);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->helpBtn->Interactable());
  // 0 / 0 would not be a number, so a maximum of 0 needs its own case.
  EXPECT_FLOAT_EQ(empty->_cellHeartProgress->FillAmount(), 0);
  auto* join = RowAt<JoinOrLeaveItemInBoard>(board, 2);
  ASSERT_TRUE(join);
  EXPECT_EQ(join->msgTex->GetText(), "Name u4 joined the team");
  board->pScroll->ScrollTo(4);
  Settle(0.1);
  // An unknown type falls back to a chat row on the side of the other players. In itemsUI, index 1
  // is that side and index 0 the player's own.
  auto* weird = RowAt<ChatItemInBoard>(board, 4);
  ASSERT_TRUE(weird);
  EXPECT_TRUE(weird->otherItem->ActiveSelf());
  EXPECT_EQ(weird->itemsUI[1].nameTex->GetText(), "Name u5");
  // The entry's time is in UTC and the row shows local time, so the expected text is converted the
  // same way and holds in any time zone.
  EXPECT_EQ(weird->itemsUI[1].timeTex->GetText(),
            foundation::DateTime(2024, 3, 4, 5, 6, 7, foundation::DateTimeKind::Utc)
                .ToLocalTime()
                .ToString("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(TeamBoardTest, TheOwnChatShowsTheCurrentNameAndTheOwnRequestNoHelp) {
  Start(25);
  data::DB::Account().SetName("Me Now");
  // The board opens empty, and the player's own entries come with the next poll, so this also
  // covers rows that arrive while the board is open.
  TeamBoard* board = OpenBoard(Json::object());
  ASSERT_TRUE(board);
  Json entries = {{"c1", Entry("c1", "Chat", MyId())}, {"r1", Entry("r1", "RequestingLife", MyId())}};
  // Waits in the queue until the board polls again.
  proxy.ReplyOnce(Envelope(Json::array({{{"Boards", entries}}})).dump(), 200, "/team/GetBoards");
  Settle(20.2);  // one poll
  ASSERT_EQ(board->RowCount(), 2);
  board->pScroll->ScrollTo(0);
  Settle(0.1);
  auto* chat = RowAt<ChatItemInBoard>(board, 0);
  ASSERT_TRUE(chat);
  EXPECT_TRUE(chat->ownItem->ActiveSelf());
  EXPECT_FALSE(chat->otherItem->ActiveSelf());
  // The entry itself says "Name" and the id; the player's own chat takes the account's present
  // name instead.
  EXPECT_EQ(chat->itemsUI[0].nameTex->GetText(), "Me Now");
  auto* request = RowAt<RequestItemInBoard>(board, 1);
  ASSERT_TRUE(request);
  // The player's own request hides the help button altogether, unlike a full one, whose button
  // stays but is dead.
  EXPECT_FALSE(request->helpBtn->Object().ActiveSelf());

  // A reply without a board keeps what is shown and what is cached; an empty board empties the list.
  struct Case {
    Json reply;
    int rows;
  };
  // The order matters: the three replies without a board must find both rows still there, so the
  // empty board, which removes them, comes last.
  for (const Case& c : {Case{Json::array(), 2}, Case{Json::array({{{"Boards", nullptr}}}), 2},
                        Case{Json::array({Json::object()}), 2}, Case{Json::array({{{"Boards", Json::object()}}}), 0}}) {
    proxy.ReplyOnce(Envelope(c.reply).dump(), 200, "/team/GetBoards");
    // Asks for the board at once, without waiting for the next poll.
    board->Show(false);
    Settle(0.1);
    // The page must be the same object as before; a page built anew would prove nothing about
    // keeping its rows.
    ASSERT_EQ(Layer()->teamBoard.Get(), board);
    EXPECT_EQ(board->RowCount(), c.rows) << c.reply;
    // Even the reply with an empty list leaves one cached entry with a board in it, so the cache
    // is not simply overwritten by each reply.
    ASSERT_EQ(TeamDataMgr::I().MyBoardsInfos.size(), 1u);
    ASSERT_TRUE(TeamDataMgr::I().MyBoardsInfos[0].Boards);
    EXPECT_EQ(TeamDataMgr::I().MyBoardsInfos[0].Boards->size(), static_cast<size_t>(c.rows)) << c.reply;
  }
}

TEST_F(TeamBoardTest, HelpingPaysAGoldCoinAtOnceAndTheIconShowsIt) {
  TeamBoard* board = nullptr;
  RequestItemInBoard* request = OpenOneRequest(board);
  ASSERT_TRUE(request);
  const int gold = Gold();
  proxy.ReplyOnce(Envelope(nullptr).dump(), 200, "/team/Help");
  request->helpBtn->ClickSelf();
  // Only the web is waited for, with no seconds of play, which shows that the coin is booked with
  // the reply and not at the end of the icon's flight.
  testing_support::SettleWeb();
  EXPECT_EQ(Gold(), gold + 1);
  EXPECT_FALSE(request->helpBtn->Interactable());
  // The row counts the help itself, from 1/5 to 2/5; no new board was scripted.
  EXPECT_EQ(request->_cellHeartProgressText->GetText(), "2/5");
  // Leaving mid-flight keeps the coin.
  screens::SceneMainBottom::instance()->ClickBtnHome();
  Settle(2);
  EXPECT_EQ(Gold(), gold + 1);
}

TEST_F(TeamBoardTest, AFailedHelpOrChatTellsTheNetwork) {
  TeamBoard* board = nullptr;
  RequestItemInBoard* request = OpenOneRequest(board);
  ASSERT_TRUE(request);
  const int gold = Gold();
  // A failed request gives the network tip, pays nothing and leaves the button live, so the player
  // can try again.
  proxy.ReplyOnce("", 500, "/team/Help");
  request->helpBtn->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), shell::LanguageManager::Instance().Translate("Language55"));
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(request->helpBtn->Interactable());

  // Counted beforehand, as the checks are about the requests added by each chat and not the total.
  const int chats = Requests("/team/CreateTeamBoard");
  // Blanks alone are nothing to send: no request goes out.
  board->SendChat("   ");
  Settle(0.1);
  EXPECT_EQ(Requests("/team/CreateTeamBoard"), chats);
  board->chatInput->SetText("  hi all ");
  board->SendChat(board->chatInput->GetText());
  Settle(0.1);
  EXPECT_EQ(board->chatInput->GetText(), "");
  ASSERT_EQ(Requests("/team/CreateTeamBoard"), chats + 1);
  // The search includes the quotation marks, so it finds the text only if the blanks around it
  // were trimmed.
  EXPECT_NE(proxy.Requests().back().body.find("\"hi all\""), std::string::npos);
}

TEST_F(TeamBoardTest, EachRefusedHelpTellsItsReasonAndAnEndedRequestShowsEnded) {
  TeamBoard* board = nullptr;
  RequestItemInBoard* request = OpenOneRequest(board);
  ASSERT_TRUE(request);
  const int gold = Gold();
  // "Ended" must stay last, because it disables the button and each round begins by asserting that
  // the button is live. "Unheard" stands for a message the client does not know, which falls back
  // to the tip of a failed network.
  const std::pair<const char*, const char*> cases[] = {{"Helped", "Language3252"},   {"Full", "Language3253"},
                                                       {"NoRequest", "Language3254"}, {"NotInTeam", "Language246"},
                                                       {"Unheard", "Language55"},     {"Ended", "Language3251"}};
  for (const auto& [msg, tip] : cases) {
    SCOPED_TRACE(msg);
    Settle(3);  // the last tip goes
    ASSERT_TRUE(request->helpBtn->Interactable());
    // The HTTP status is 200 and the 409 sits in the envelope, so the refusal must be read from
    // the body.
    proxy.ReplyOnce(Envelope(nullptr, 409, msg).dump(), 200, "/team/Help");
    request->helpBtn->ClickSelf();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), Text(tip));
    EXPECT_EQ(Gold(), gold);
  }
  // Of the refusals above, just "Ended" changes the button: it goes dead and takes the caption for
  // an ended request.
  EXPECT_FALSE(request->helpBtn->Interactable());
  EXPECT_EQ(shell::kit::TextOf(request->helpBtn.Get())->GetText(), Text("Language3255"));
}

TEST_F(TeamBoardTest, ARequestPastItsEndShowsEndedWithoutALiveHelp) {
  Start(25);
  // The two requests have the same counts, and their ends lie far in the past and far in the
  // future, so the end time alone makes the difference, whatever day the test runs.
  Json ended = Entry("r1", "RequestingLife", "u2", 1, 5), open = Entry("r2", "RequestingLife", "u3", 1, 5);
  ended["EndTime"] = "2000-01-01T00:00:00Z";
  open["EndTime"] = "2999-01-01T00:00:00Z";
  TeamBoard* board = OpenBoard({{"r1", ended}, {"r2", open}});
  ASSERT_TRUE(board);
  // The ended row has the caption that a refusal with "Ended" also gives, so both ways to learn of
  // the end look alike.
  const struct {
    int row;
    bool live;
    const char* caption;
  } cases[] = {{0, false, "Language3255"}, {1, true, "Language3224"}};
  for (const auto& [row, live, caption] : cases) {
    auto* request = RowAt<RequestItemInBoard>(board, row);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->helpBtn->Interactable(), live) << row;
    EXPECT_EQ(shell::kit::TextOf(request->helpBtn.Get())->GetText(), Text(caption)) << row;
  }
}

// Empty, or only blanks of any kind.
TEST_F(TeamBoardTest, ANamelessPlayerShowsTheDefaultNameOnEveryRow) {
  Start(25);
  // The default name is "Player" and the first eight characters of the id: "abcdefghij" gives
  // "Playerabcdefgh".
  Json join = Entry("1j", "JoinTeam", "abcdefghij"), leave = Entry("2l", "LeaveTeam", "abcdefghij");
  Json chat = Entry("3c", "Chat", "abcdefghij"), request = Entry("4r", "RequestingLife", "abcdefghij");
  // A different kind of blank for each row: an empty text, ideographic blanks, plain blanks and a
  // zero-width one.
  join["UserName"] = "";
  leave["UserName"] = "\u3000\u3000";
  chat["UserName"] = "  ";
  request["UserName"] = "\u200b";
  TeamBoard* board = OpenBoard({{"1j", join}, {"2l", leave}, {"3c", chat}, {"4r", request}});
  ASSERT_TRUE(board);
  board->pScroll->ScrollTo(0);
  Settle(0.1);
  EXPECT_EQ(RowAt<JoinOrLeaveItemInBoard>(board, 0)->msgTex->GetText(), "Playerabcdefgh joined the team");
  EXPECT_EQ(RowAt<JoinOrLeaveItemInBoard>(board, 1)->msgTex->GetText(), "Playerabcdefgh left the team");
  EXPECT_EQ(RowAt<ChatItemInBoard>(board, 2)->itemsUI[1].nameTex->GetText(), "Playerabcdefgh");
  EXPECT_EQ(RowAt<RequestItemInBoard>(board, 3)->_normalName->GetText(), "Playerabcdefgh");
}

TEST_F(TeamBoardTest, AMissingPageTemplateKeepsTheCurrentPage) {
  Start(25);
  testing_support::LogCapture log;
  ASSERT_TRUE(OpenBoard(Json::object()));
  // The button's sMsg is the path of the template to load, so the click now asks for one that does
  // not exist.
  Layer()->Nodes().myTeamBtn->sMsg = "Prefabs/TradeUnion/Nothing";
  Layer()->Nodes().myTeamBtn->ClickSelf();
  Settle();
  // The new page must be loaded before the old one is let go, or the tab would be left with no
  // page here.
  EXPECT_EQ(Page(), "TeamBoard");
  EXPECT_TRUE(Layer()->teamBoard);
  EXPECT_TRUE(log.Contains("Prefabs/TradeUnion/Nothing"));
}

TEST_F(TeamBoardTest, MyTeamListsTheMembersAndTheLeaderLeaves) {
  Start(25);
  ASSERT_TRUE(OpenBoard(Json::object(), true));
  // Noted before the click, to show that opening the page sends no further read of the team.
  const int reads = Requests("/team/GetMyTeam");
  Layer()->Nodes().myTeamBtn->ClickSelf();
  Settle();
  MyTeam* page = Layer()->myTeam.Get();
  ASSERT_TRUE(page);
  EXPECT_EQ(Requests("/team/GetMyTeam"), reads);  // the cache is shown at once
  EXPECT_EQ(page->teamName->GetText(), "Team b1");
  EXPECT_EQ(page->memberCount->GetText(), "1/30");
  ASSERT_EQ(page->pScroll.items.size(), 1u);

  page->OpenInfo();
  Settle();
  auto* info = TopDialog<MyTeamInfoDialog>();
  ASSERT_TRUE(info);
  // The update button is expected because the player was scripted as the leader.
  EXPECT_TRUE(info->updateBtn->Object().ActiveSelf());
  EXPECT_EQ(info->dataInfoUI->lvTex->GetText(), "30");
  proxy.ReplyOnce(Envelope(nullptr).dump(), 200, "/team/LeaveTeam");
  info->leaveBtn->ClickSelf();
  Settle();
  // Leaving has to undo all that membership set: the cached team, the team time, the page, and the
  // status reported to analytics.
  EXPECT_FALSE(TeamDataMgr::I().MyTeamInfo);
  EXPECT_EQ(data::DB::Team().AddTeamTime(), 0);
  EXPECT_EQ(Page(), "TeamList");
  EXPECT_EQ(Analytics().statuses.back(), data::AnalyticsPort::TeamStatus::Player);
}

TEST_F(TeamBoardTest, TheKickTipsNameTheMemberAndOnlyYesRunsTheCallbackOnceClosed) {
  Start(25);
  // Both answers run through the same steps, with a fresh log and counter in each round, so the
  // counts cannot add up across rounds.
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    testing_support::LogCapture log;
    int kicked = 0;
    KickTipsDialog* dialog = KickTipsDialog::Create();
    ASSERT_TRUE(dialog);
    dialog->InitData("Bo", [&kicked] { ++kicked; });
    Settle();
    ASSERT_EQ(TopDialog<KickTipsDialog>(), dialog);
    EXPECT_EQ(dialog->textMsg->GetText(), "Remove Bo from the team?");
    engine::SceneObject* button = dialog->Object().Find(yes ? "Root/Yes" : "Root/No");
    ASSERT_TRUE(testing_support::Click(button));
    // Its result is not asserted, since a closing dialog may no longer take the press. What counts
    // is that the callback does not run twice.
    testing_support::Click(button);  // a second press while it closes
    // Nothing has run yet at this point: the callback waits until the dialog has closed, which the
    // next Settle allows for.
    EXPECT_EQ(kicked, 0);
    Settle(1);
    EXPECT_FALSE(TopDialog<KickTipsDialog>());
    EXPECT_EQ(kicked, yes ? 1 : 0);
    // The log line is counted as well, so a second run of the Yes branch would show even if the
    // callback were guarded.
    EXPECT_EQ(std::ranges::count(log.Lines(), std::string("Kick")), yes ? 1 : 0);
  }
}

TEST_F(TeamBoardTest, TheLeaderDecidesOnApplications) {
  Start(25);
  ASSERT_TRUE(OpenBoard(Json::object(), true));
  const Json apply = {{"JoinTeamApply", {{"GUID", "a1"}, {"TeamId", "b1"}, {"UserId", "u9"}, {"UserName", "Ivy"}}}};
  // Queued before the click, because the page asks for the applications as it opens.
  proxy.ReplyOnce(Envelope(Json::array({apply})).dump(), 200, "/team/GetJoinTeamApplies");
  Layer()->Nodes().joinRequestBtn->ClickSelf();
  Settle();
  TeamJoinRequest* page = Layer()->teamJoinRequest.Get();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->pScroll.items.size(), 1u);
  auto* row = page->pScroll.List()->RowOf(0)->Find("Root")->GetComponent<TeamJoinRequestItem>();
  EXPECT_EQ(row->TextName->GetText(), "Ivy");
  // The code is 0, yet the message "Handled" must still bring its tip, so the code alone does not
  // decide whether the request went through.
  proxy.ReplyOnce(Envelope(nullptr, 0, "Handled").dump(), 200, "/team/AgreeJoinTeamApply");
  row->BtnYes->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), shell::LanguageManager::Instance().Translate("Language321"));
  const int lists = Requests("/team/GetJoinTeamApplies");
  proxy.ReplyOnce(Envelope(nullptr).dump(), 200, "/team/RejectJoinTeamApply");
  // Rejecting leads to a new read of the list. This empty reply is what clears the row, so it has
  // to be queued before the button is pressed.
  proxy.ReplyOnce(Envelope(Json::array()).dump(), 200, "/team/GetJoinTeamApplies");
  row->BtnNo->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(Requests("/team/GetJoinTeamApplies"), lists + 1);
  EXPECT_TRUE(page->pScroll.items.empty());
}

TEST_F(TeamBoardTest, EachRefusedDecisionTellsItsReason) {
  Start(25);
  ASSERT_TRUE(OpenBoard(Json::object(), true));
  const Json apply = {{"JoinTeamApply", {{"GUID", "a1"}, {"TeamId", "b1"}, {"UserId", "u9"}, {"UserName", "Ivy"}}}};
  // The list may be read again during the five rounds, so enough copies are queued to keep the
  // application on the page.
  for (int poll = 0; poll < 8; ++poll)
    proxy.ReplyOnce(Envelope(Json::array({apply})).dump(), 200, "/team/GetJoinTeamApplies");
  Layer()->Nodes().joinRequestBtn->ClickSelf();
  Settle();
  TeamJoinRequest* page = Layer()->teamJoinRequest.Get();
  ASSERT_TRUE(page);
  // "NoApply" and "Handled" share one tip: in both cases there is nothing left to decide.
  const std::pair<const char*, const char*> cases[] = {{"Full", "Language219"},
                                                       {"AlreadyInTeam", "Language3256"},
                                                       {"NoApply", "Language321"},
                                                       {"NotLeader", "Language3258"},
                                                       {"Handled", "Language321"}};
  for (const auto& [msg, tip] : cases) {
    SCOPED_TRACE(msg);
    // Long enough for the previous tip to go, so the text read below belongs to this round.
    Settle(3);
    ASSERT_EQ(page->pScroll.items.size(), 1u);
    // Looked up again in each round, because a new read of the list may have changed the rows in
    // the meantime.
    auto* row = page->pScroll.List()->RowOf(0)->Find("Root")->GetComponent<TeamJoinRequestItem>();
    proxy.ReplyOnce(Envelope(nullptr, 409, msg).dump(), 200, "/team/AgreeJoinTeamApply");
    row->BtnYes->ClickSelf();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), Text(tip));
  }
}

// A member without a name is asked about, and removed, under the name the rows show.
TEST_F(TeamBoardTest, RemovingANamelessMemberNamesThemAsTheRowDoes) {
  Start(25);
  ScriptMyTeam("b1", true);
  Json nameless = Member("abcdefghij", "b1", false);
  // The name sits deep in the member's record, under the account's projection, and just this field
  // is emptied.
  nameless["projection"]["Account"]["name"] = "";
  // Scripted by hand and not through OpenBoard, because the nameless member must be prepared along
  // with the team.
  for (int poll = 0; poll < 4; ++poll) proxy.ReplyOnce(Envelope(Team("b1")).dump(), 200, "/team/GetMyTeam");
  proxy.ReplyOnce(Envelope(Json::array({{{"Boards", Json::object()}}})).dump(), 200, "/team/GetBoards");
  ASSERT_TRUE(OpenTeamTab());
  // The member list comes from the ranking path and not from the team's. The leader is first, so
  // the nameless member is row 1.
  proxy.ReplyOnce(Envelope(Json::array({Member(MyId(), "b1", true), nameless})).dump(), 200, "/ranking/get");
  Layer()->Nodes().myTeamBtn->ClickSelf();
  Settle();
  MyTeam* page = Layer()->myTeam.Get();
  ASSERT_TRUE(page);
  // At first the page can show just what is cached; the second member arrives with this poll.
  Settle(16);  // the page's member poll
  ASSERT_EQ(page->pScroll.items.size(), 2u);
  auto* row = page->pScroll.List()->RowOf(1)->Find("Root")->GetComponent<MyTeamMemberItem>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->textName->GetText(), "Playerabcdefgh");
  // The way to the question has two steps: the row opens the member's dialog, and its kick button
  // opens the message box.
  row->OnClick();
  Settle();
  auto* kick = TopDialog<TeamMemberKick>();
  ASSERT_TRUE(kick);
  kick->OnClickKick();
  Settle();
  // The question must use the same default name as the row, not the empty one from the record.
  EXPECT_EQ(TextAt("MsgBoxDialog/Root/Message"), "Remove Playerabcdefgh from the team?");
}

}  // namespace
}  // namespace online::TradeUnion
