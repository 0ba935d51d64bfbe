/*
 * Runs the team's message board: chat, join and leave notices, energy requests, and the button
 * that asks for energy. TeamBoard polls for the boards, stores them in TeamDataMgr and copies the
 * entries into its rows; the entry's type picks the template, the height and the row class. A row
 * fills itself in Init, and a request row can also send help. RequestEnergyBtn follows its own
 * chain of requests to learn whether the player may ask again. Replies arrive as dispatcher
 * events, so each component that subscribes drops its handlers when destroyed.
 */
#include "online/team_screens/team_board.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/team.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_limits.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "online/team/team_data_mgr.h"
#include "online/team/team_http_mgr.h"
#include "online/team/team_utils.h"
#include "online/team_screens/team_refusals.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/tween_mgr.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using foundation::DispatcherMgr;
using kit::Alignment;

// The paths serve both to register the templates and to pick one in RowTemplate.
constexpr const char* kChatRow = "Prefabs/TradeUnion/BoardChatItem";
constexpr const char* kRequestRow = "Prefabs/TradeUnion/BoardRequestItem";
constexpr const char* kJoinOrLeaveRow = "Prefabs/TradeUnion/BoardJoinOrLeaveItem";
constexpr const char* kBattlePassRow = "Prefabs/TradeUnion/BoardBattlePassItem";
// Rows span the list; a bubble leaves kBubbleGap free on the far side, the name line sits above it.
constexpr float kRowWidth = 680, kBubbleGap = 140, kBubbleEdge = 20, kNameLine = 44, kContentSize = 26;
// The bubble is 680 - 140 - 20 = 520 wide and its text 520 - 40 = 480. The hidden measuring label
// uses the same 480, otherwise the measured heights would not fit the rows.
constexpr float kBubbleWidth = kRowWidth - kBubbleGap - kBubbleEdge, kContentWidth = kBubbleWidth - 40;
constexpr float kJoinOrLeaveHeight = 80, kRequestHeight = 190;
// The name line: a name of 32 characters at its full size, and the time "yyyy-MM-dd HH:mm:ss".
constexpr float kNameWidth = 390, kTimeWidth = 220;
// The size of a request entered locally, which therefore starts at "0/5".
constexpr int kRequestLives = 5;

// The numbers come from RowType and must stay in step with it; any other number gives a chat row.
const char* RowTemplate(int type) {
  switch (type) {
    case 1:
      return kRequestRow;
    case 2:
      return kJoinOrLeaveRow;
    case 3:
      return kBattlePassRow;
    default:
      return kChatRow;
  }
}

// The holder kinds: chat 0, request 1, join and leave 2, battle pass 3.
int RowType(BoardInfoType type) {
  // Join and leave share one kind, and a type not named here is shown as chat. HeightOf switches
  // on the same numbers.
  switch (type) {
    case BoardInfoType::RequestingEnergy:
      return 1;
    case BoardInfoType::Join:
    case BoardInfoType::Leave:
      return 2;
    case BoardInfoType::BattlePass:
      return 3;
    default:
      return 0;
  }
}

// The row component goes on the returned child "Root", where the board's bind step looks for it.
SceneObject* RowRoot(SceneObject& node, float height) {
  node.MakeRect().SetSizeDelta({kRowWidth, height});
  return kit::Cover(node, "Root");
}

// Builds one side of a chat row. The own side is the mirror image of the other, so positions are
// worked out once and multiplied by toSide.
void ChatLayout(SceneObject* root, const char* name, bool own, bool battlePass, ChatItemInBoard::ChatItemUI& ui,
                engine::Handle<SceneObject>& object) {
  SceneObject* layout = kit::Cover(root, name);
  object = layout;
  engine::Image* bubble = kit::Panel(layout, "Bubble", kit::Skin::Bubble, {0, 0, kBubbleWidth, 100});
  // The wide gap is on the left for the player's own messages and on the right for those of
  // others; the name line stays free above the bubble.
  kit::Stretch(bubble, {own ? kBubbleGap : kBubbleEdge, own ? kBubbleEdge : kBubbleGap, kNameLine, 8});
  // The name over the bubble's own edge, room for the longest at its size; the time at the other end of the name line.
  const Alignment side = own ? Alignment::Right : Alignment::Left;
  const Alignment other = own ? Alignment::Left : Alignment::Right;
  const float toSide = own ? -1 : 1;
  // Centres of the two labels, measured from their own corners. For another player the name is at
  // 20 + 195 = 215 from the left and the time at -(20 + 110) = -130 from the right. In a row of
  // 680 the name thus covers 20 to 410 and the time 440 to 660, so they do not meet.
  const float nameX = (kBubbleEdge + kNameWidth / 2) * toSide, timeX = -(kBubbleEdge + kTimeWidth / 2) * toSide;
  const Alignment nameFrom = own ? Alignment::TopRight : Alignment::TopLeft;
  const Alignment timeFrom = own ? Alignment::TopLeft : Alignment::TopRight;
  ui.nameTex = kit::Label(layout, "Name", "", {nameX, -22, kNameWidth, 36, nameFrom}, {24, kit::kNavy, {}, side});
  // Lies exactly over the ordinary name in another colour; Init shows one of the two.
  ui._battlePassName = kit::Label(layout, "BattlePassName", "", {nameX, -22, kNameWidth, 36, nameFrom},
                                  {24, kit::Color::Hex(0xB04E08), {}, side});
  ui.timeTex =
      kit::Label(layout, "Time", "", {timeX, -24, kTimeWidth, 30, timeFrom}, {20, kit::kSoftInk, {}, other});
  // The pass's trophy in the free space beside the bubble, clear of the name line.
  if (battlePass)
    kit::Picture(layout, "BattlePassMark", kit::Icon::Trophy,
                 {-kBubbleGap / 2 * toSide, -(kNameLine + 30), 56, 56, timeFrom});
  kit::AsNameLine(ui.nameTex.Get());
  kit::AsNameLine(ui._battlePassName.Get());
  engine::Text* content = kit::Label(bubble, "Content", "", {0, 0, kContentWidth, 40}, {kContentSize, kit::kInk});
  kit::Stretch(content, {20, 20, 10, 10});
  content->SetBestFit(kContentSize);
  ui.contentTex = content;
  // Sits on the same object as the plain text: the message is written through this component,
  // while contentTex serves to read the height.
  ui.contentFilteredTex = content->Object().AddComponent<shell::FilteredText>();
}

// Each row holds both sides, and Init switches one on. Index 0 is the player's own side and 1 the
// other, as Init expects.
void BuildChatRow(SceneObject& node, bool battlePass) {
  SceneObject* root = RowRoot(node, 140);
  auto* item = root->AddComponent<ChatItemInBoard>();
  ChatLayout(root, "Own", true, battlePass, item->itemsUI[0], item->ownItem);
  ChatLayout(root, "Other", false, battlePass, item->itemsUI[1], item->otherItem);
}

void BuildJoinOrLeaveRow(SceneObject& node) {
  SceneObject* root = RowRoot(node, kJoinOrLeaveHeight);
  auto* item = root->AddComponent<JoinOrLeaveItemInBoard>();
  item->height = kJoinOrLeaveHeight;
  item->imageBg = kit::Panel(root, "Bg", kit::Skin::Pill, {0, 0, 560, 56});
  item->msgTex = kit::Label(item->imageBg.Get(), "Msg", "", {0, 0, 520, 50}, {24});
  kit::AsNameLine(item->msgTex.Get());
  // Index 0 is for joining and 1 for leaving, in the backgrounds as in the text colours.
  item->spriteBgs[0] = kit::Color::Hex(0xD9F5C4);
  item->spriteBgs[1] = kit::Color::Hex(0xF5D4CF);
  item->textColors[0] = kit::Color::Hex(0x2A7A12);
  item->textColors[1] = kit::Color::Hex(0x9E1F24);
}

// Builds both bubbles and a single body. Init shows one bubble and slides the body over it, so the
// contents exist once.
void BuildRequestRow(SceneObject& node) {
  SceneObject* root = RowRoot(node, kRequestHeight);
  auto* item = root->AddComponent<RequestItemInBoard>();
  item->height = kRequestHeight;
  // Like a chat bubble: the body and its name move to the sender's side (see Init).
  const float bubbleY = (8 - kNameLine) / 2, bubbleHeight = kRequestHeight - kNameLine - 8;
  // Half the difference of the margins: (140 - 20) / 2 = 60. A bubble of 520 centred at -60 leaves
  // 20 free on the left and 140 on the right of the row.
  const float shift = (kBubbleGap - kBubbleEdge) / 2;
  item->_imageHeSay = kit::Panel(root, "HeSay", kit::Skin::Bubble, {-shift, bubbleY, kBubbleWidth, bubbleHeight});
  item->_imageMeSay = kit::Panel(root, "MeSay", kit::Skin::Bubble, {shift, bubbleY, kBubbleWidth, bubbleHeight});
  item->_normalSprite = kit::kWhite;
  item->_battlePassSprite = kit::Color::Hex(0xFFE9B0);
  SceneObject* body = kit::Node(root, "Body", {-shift, bubbleY, kBubbleWidth, bubbleHeight});
  item->body = body;
  item->bodyShift = shift;
  // Anchored to the body's top edge, so +22 puts the name in the middle of the 44 high line above
  // the bubble.
  const float nameY = kNameLine / 2;
  item->_normalName = kit::Label(body, "Name", "", {0, nameY, kContentWidth, 36, Alignment::Top}, {24, kit::kNavy});
  item->_battlePassName = kit::Label(body, "BattlePassName", "", {0, nameY, kContentWidth, 36, Alignment::Top},
                                     {24, kit::Color::Hex(0xB04E08)});
  kit::AsNameLine(item->_normalName.Get());
  kit::AsNameLine(item->_battlePassName.Get());
  kit::Caption(body, "Ask", "Language3223", {0, 26, kContentWidth, 40}, {26});
  kit::Picture(body, "Heart", kit::Icon::Heart, {-200, -28, 56, 56});
  item->_cellHeartProgress = kit::ProgressBar(body, "Progress", {30, -28, 360, 32}, kit::Tone::Red);
  item->_cellHeartProgressText = kit::Label(body, "ProgressText", "", {30, -28, 200, 32}, kit::Outlined(22));
  // The button is 130 wide and centred 75 from the right edge, so it covers 10 to 140 and fits the
  // gap beside another player's bubble.
  item->helpBtn = kit::Button(root, "Help", "Language3224", {-75, bubbleY, 130, 76, Alignment::Right});
  item->helpBtn->onClick.AddListener(item, &RequestItemInBoard::Help);
}

// Lays out the header with the ask button, the list and the chat line. Children are assigned to
// the board after it has been added, which is why the wiring is a separate last step.
void BuildBoard(SceneObject& root) {
  kit::Stretch(root);
  auto* board = root.AddComponent<TeamBoard>();
  SceneObject* header = kit::Node(root, "Header", {0, -60, kRowWidth, 110, Alignment::Top});
  kit::TextLook name = kit::Outlined(32), members = kit::Outlined(24);
  name.alignment = members.alignment = Alignment::Left;
  board->TeamIcon = kit::Picture(header, "Badge", engine::SpritePtr(), {-285, 0, 96, 96});
  board->TeamName = kit::Label(header, "Name", "", {-45, 18, 360, 50}, name);
  board->OnlineMemberCount = kit::Caption(header, "Members", "Language3222", {-45, -26, 360, 40}, members);
  SceneObject* ask = kit::Node(header, "Ask", {240, 0, 200, 100});
  auto* askBtn = ask->AddComponent<RequestEnergyBtn>();
  askBtn->askBtn = kit::Button(ask, "AskBtn", "", {0, 0, 190, 90}, kit::Tone::Orange);
  // The button's own caption is hidden; its face is either the CanAsk caption or the NoCanAsk node
  // with the countdown.
  kit::TextOf(askBtn->askBtn.Get())->Object().SetActive(false);
  askBtn->askBtn->onClick.AddListener(askBtn, &RequestEnergyBtn::Ask);
  askBtn->canAskObj =
      &kit::Caption(askBtn->askBtn.Get(), "CanAsk", "Language3225", {0, 0, 170, 70}, kit::Outlined(26))->Object();
  askBtn->noCanAskObj = kit::Node(askBtn->askBtn.Get(), "NoCanAsk", {0, 0, 170, 70});
  askBtn->timeTex = kit::Label(askBtn->noCanAskObj.Get(), "Time", "", {0, 0, 170, 60}, kit::Outlined(28));
  board->requestEnergyBtn = askBtn;
  SceneObject* view = kit::Viewport(root, "List", {0, 0, kRowWidth, 100});
  kit::Stretch(view, {20, 20, 130, 120});
  auto* list = view->AddComponent<engine::RecyclingList>(view->Find("Content"));
  list->spacing = 10;
  board->pScroll = list;
  board->chatInput = kit::Input(root, "ChatInput", "Language3226", {-85, 60, 470, 84, Alignment::Bottom});
  board->chatInput->SetCharacterLimit(static_cast<int>(foundation::service_limits::kChat));
  board->chatBtn = kit::Button(root, "Chat", "Language3227", {250, 60, 160, 84, Alignment::Bottom}, kit::Tone::Blue);
  // Never shown: HeightOf writes a message into it to learn the height before the row exists. Its
  // width and font size must match those of the chat content.
  engine::Text* measure = kit::Label(root, "Measure", "", {0, 0, kContentWidth, 40}, {kContentSize});
  measure->Object().SetActive(false);
  board->measureTex = measure;
  // Must come last, since Wire skips each part that is still null.
  board->Wire();
}

}  // namespace

void RegisterTeamBoardTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(TeamBoard::kPath, BuildBoard);
  resources.RegisterTemplate(kChatRow, [](SceneObject& node) { BuildChatRow(node, false); });
  resources.RegisterTemplate(kBattlePassRow, [](SceneObject& node) { BuildChatRow(node, true); });
  resources.RegisterTemplate(kJoinOrLeaveRow, BuildJoinOrLeaveRow);
  resources.RegisterTemplate(kRequestRow, BuildRequestRow);
}

// Days are folded into the hours, so 90061 seconds, a day, an hour, a minute and a second, give
// "25:01:01". Each part has at least two digits.
std::string CountdownText(int seconds) {
  const foundation::TimeSpan span = foundation::TimeSpan::FromSeconds(seconds);
  return foundation::Format("{0:D2}:{1:D2}:{2:D2}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

// Stands in for the player's new request on the board until the service's list replaces the cache.
BoardInfo LocalEnergyRequest() {
  BoardInfo entry;
  // The user id serves as the key, so a second local request replaces the first instead of adding
  // a row.
  entry.GUID = team::MyUserId();
  entry.Type = "RequestingLife";
  entry.UserId = team::MyUserId();
  entry.UserName = data::DB::Account().GetName();
  entry.Created = foundation::DateTime::Now();
  entry.LifeReceived = 0;
  entry.LifeMax = kRequestLives;
  // The local entry ends four hours after it was made; HasEnded compares this time in UTC.
  entry.EndTime = entry.Created.AddHours(4);
  return entry;
}

// Adds the entry to the first cached board, or replaces the one with the same GUID in its place.
// With an empty cache it first creates the board and its entry list, so it also works before any
// reply has arrived.
void AddToCachedBoard(const BoardInfo& entry) {
  auto& boards = TeamDataMgr::I().MyBoardsInfos;
  if (boards.empty()) boards.emplace_back();
  if (!boards.front().Boards) boards.front().Boards.emplace();
  auto& entries = *boards.front().Boards;
  const auto held = std::ranges::find_if(entries, [&](const auto& pair) { return pair.first == entry.GUID; });
  if (held != entries.end())
    held->second = entry;
  else
    entries.emplace_back(entry.GUID, entry);
}

// Needs a non-null entry; the derived Init methods test for null before they call it. The entry is
// copied, so the row does not depend on the caller's storage.
void ItemInBoard::Init(const BoardInfo* entry) {
  boardInfo = *entry;
  infoType = entry->GetInfoType();
}

// Shows the side that matches the sender and fills that side alone; the hidden side may keep texts
// from an earlier use of the row.
void ChatItemInBoard::Init(const BoardInfo* entry) {
  if (!entry) return;
  ItemInBoard::Init(entry);
  const bool own = entry->UserId == team::MyUserId();
  if (ownItem) ownItem->SetActive(own);
  if (otherItem) otherItem->SetActive(!own);
  ChatItemUI& ui = itemsUI[own ? 0 : 1];
  // The player's own name comes from the account record, so it is current even if the entry holds
  // an older one.
  const std::string name = own ? data::DB::Account().GetName() : team::PlayerName(entry->UserName, entry->UserId);
  const bool battlePass = entry->Extension.has_value();
  if (ui._battlePassName) {
    ui._battlePassName->Object().SetActive(battlePass);
    ui._battlePassName->SetText(name);
  }
  if (ui.nameTex) {
    ui.nameTex->Object().SetActive(!battlePass);
    ui.nameTex->SetText(name);
  }
  if (ui.contentFilteredTex) ui.contentFilteredTex->SetText(entry->Content);
  // The service's times are UTC, the local entry's local: both show in local time.
  team::SetText(ui.timeTex.Get(), entry->Created.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss"));
  // HeightOf uses the same formula to size the row before it is bound; change both together.
  height = (ui.contentTex ? ui.contentTex->PreferredHeight() : 0) + 100;
}

void JoinOrLeaveItemInBoard::Init(const BoardInfo* entry) {
  if (!entry) return;
  ItemInBoard::Init(entry);
  // The arrays have one slot for each of these two kinds, so another type must not get past this
  // point.
  if (infoType != BoardInfoType::Join && infoType != BoardInfoType::Leave) return;
  const int kind = infoType == BoardInfoType::Join ? 0 : 1;
  shell::LanguageExtend::SetLKey(msgTex.Get(), kind == 0 ? "Language208" : "Language209",
                                 team::PlayerName(entry->UserName, entry->UserId));
  if (imageBg) imageBg->SetColor(spriteBgs[kind]);
  if (msgTex) msgTex->SetColor(textColors[kind]);
}

void RequestItemInBoard::OnDestroyed() { DispatcherMgr::OffAll(this); }

// Redraws the whole row from the entry. It runs on each bind and again after a help reply, so
// every state that can differ between entries is set both ways, not just switched on.
void RequestItemInBoard::Init(const BoardInfo* entry) {
  if (!entry) return;
  ItemInBoard::Init(entry);
  // A request of no lives counts as full.
  const bool full = entry->LifeMax <= 0 || entry->LifeReceived >= entry->LifeMax;
  // 3 of 5 lives give 0.6. A request for none avoids the division and shows an empty bar, and
  // since it counts as full its button is disabled. More lives than asked for are held at 1.
  const float fill =
      entry->LifeMax <= 0
          ? 0.f
          : std::clamp(static_cast<float>(entry->LifeReceived) / static_cast<float>(entry->LifeMax), 0.f, 1.f);
  if (_cellHeartProgress) _cellHeartProgress->SetFillAmount(fill);
  team::SetText(_cellHeartProgressText.Get(), foundation::Format("{0}/{1}", entry->LifeReceived, entry->LifeMax));
  const std::string me = team::MyUserId();
  const bool own = entry->UserId == me;
  const bool battlePass = entry->Extension.has_value();
  // The body moves to the side of the visible bubble: 60 to the right for the player's own
  // request, 60 to the left for another's.
  if (body) shell::TransformExtend::SetAnchorPosX(body.Get(), own ? bodyShift : -bodyShift);
  for (engine::Text* name : {_normalName.Get(), _battlePassName.Get()})
    if (name) name->SetAlignment(own ? kit::Alignment::Right : kit::Alignment::Left);
  if (_imageHeSay) _imageHeSay->Object().SetActive(!own);
  if (_imageMeSay) _imageMeSay->Object().SetActive(own);
  if (engine::Image* bubble = own ? _imageMeSay.Get() : _imageHeSay.Get())
    bubble->SetColor(battlePass ? _battlePassSprite : _normalSprite);
  const std::string name = team::PlayerName(entry->UserName, entry->UserId);
  if (_battlePassName) {
    _battlePassName->Object().SetActive(battlePass);
    _battlePassName->SetText(name);
  }
  if (_normalName) {
    _normalName->Object().SetActive(!battlePass);
    _normalName->SetText(name);
  }
  if (!helpBtn) return;
  // Players cannot help themselves, so their own request has no button.
  helpBtn->Object().SetActive(!own);
  const bool helped = std::ranges::find(entry->LifeSenders, me) != entry->LifeSenders.end();
  const bool ended = HasEnded(*entry);
  // Full, already helped and ended each disable the button, but an ended request alone changes its
  // caption.
  helpBtn->SetInteractable(!full && !helped && !ended);
  shell::LanguageExtend::SetLKey(kit::TextOf(helpBtn.Get()), ended ? "Language3255" : "Language3224");
}

bool RequestItemInBoard::HasEnded(const BoardInfo& entry) {
  // An entry without an end has none.
  if (entry.EndTime.Ticks() == 0) return false;
  // Both times are compared in UTC, because the end may be a local time, as in LocalEnergyRequest.
  // A request ends at the very moment of its end time.
  return entry.EndTime.ToUniversalTime() <= team::ServiceUtcNow();
}

void RequestItemInBoard::Help(shell::MButton*) {
  team::ShowMask();
  // All request rows use the same key, so a row listens only from its click to the reply. Dropping
  // its own handler first keeps a second click from registering it twice.
  DispatcherMgr::OffOwner(TeamHttpMgr::ENERGYHELPKEY, this);
  DispatcherMgr::On(TeamHttpMgr::ENERGYHELPKEY, this, &RequestItemInBoard::OnHelp);
  TeamHttpMgr::I().EnergyHelp(boardInfo.GUID);
}

// On success the row is updated without waiting for the next poll: one life more, and the player
// among the senders, which disables the button in Init.
void RequestItemInBoard::OnHelp(const foundation::ServerDataRootBase& reply) {
  team::HideMask();
  DispatcherMgr::OffOwner(TeamHttpMgr::ENERGYHELPKEY, this);
  if (reply.code != 1) {
    team::ShowRefusal(reply,
                      {{"Ended", "Language3251"},
                       {"Helped", "Language3252"},
                       {"Full", "Language3253"},
                       {"NoRequest", "Language3254"},
                       team::kNotInTeam});
    // The service's clock says the request is over: so it shows.
    if (reply.msg == "Ended") {
      boardInfo.EndTime = team::ServiceUtcNow();
      // Init assigns its argument to boardInfo, so it gets a separate copy instead of a pointer to
      // that same field.
      const BoardInfo entry = boardInfo;
      // Also kept in the cache, so that a list rebuilt from it before the next reply still shows
      // the request as ended.
      AddToCachedBoard(entry);
      Init(&entry);
    }
    return;
  }
  boardInfo.LifeReceived += 1;
  boardInfo.LifeSenders.push_back(team::MyUserId());
  const BoardInfo entry = boardInfo;
  Init(&entry);
  // The gold is the player's at once; the flying icon only shows it.
  auto& bag = data::DB::Bag();
  // Read before Modify, because the display counts up from the old amount: with 100 in the bag it
  // is told 100 and 1.
  const int before = bag.GetProp(data::PropID::Money);
  bag.Modify(data::PropID::Money, 1, "TradeUnion", false, "");
  // Captures the amount and nothing of the row, so it can run late, after the row has been reused
  // or removed.
  const auto show = [before] { data::DB::Bag().ModifyShow(data::PropID::Money, before, 1); };
  if (SceneObject* gold = team::HomeGoldIcon())
    TeamUtils::ShowFlayItemAnim(*gold, Object(), *gold, data::PropID::Money, show);
  else
    show();
  const TeamDataMgr& cache = TeamDataMgr::I();
  // The cached member record is not changed here, so the help just given is added for the report:
  // 4 recorded helps are sent as 5.
  if (const MemberInfo* me = cache.GetMyMemberInfo(); me && cache.MyTeamInfo)
    team::Analytics().TeamLifeHelp(cache.MyTeamInfo->id, me->projection.Team.Helps + 1);
}

// The button's state comes from two questions in turn. OnLast tells whether a request is still
// running; if not, OnGifts must succeed before the button can be clicked.
void RequestEnergyBtn::OnCreated() {
  DispatcherMgr::On(TeamHttpMgr::GETLASTREQUESTINGENERGYKEY, this, &RequestEnergyBtn::OnLast);
  DispatcherMgr::On(TeamHttpMgr::GETENERGYKEY, this, &RequestEnergyBtn::OnGifts);
  DispatcherMgr::On(TeamHttpMgr::ASKENERGYKEY, this, &RequestEnergyBtn::OnAsk);
}

void RequestEnergyBtn::OnDestroyed() {
  // The delayed calls and the countdown use this object, so they are stopped before it goes.
  for (const engine::Tween& tween : {requestingTw, energyTw, countdownTw}) tween.Kill();
  DispatcherMgr::OffAll(this);
}

// Three states are used: (true, false) shows the ask face but blocks clicks while the answer is
// awaited, (false, true) allows asking, and (false, false) shows the countdown.
void RequestEnergyBtn::_ShowBtn(bool isInit, bool isCanClick) {
  if (askBtn) askBtn->SetInteractable(isCanClick);
  const bool canAsk = isInit || isCanClick;
  if (canAskObj) canAskObj->SetActive(canAsk);
  if (noCanAskObj) noCanAskObj->SetActive(!canAsk);
}

// Starts in the waiting state, so the player cannot ask before the service has answered.
void RequestEnergyBtn::Init() {
  _ShowBtn(true, false);
  GetLast();
}

void RequestEnergyBtn::GetLast() { TeamHttpMgr::I().GetLastRequestingEnergy(); }

void RequestEnergyBtn::GetGifts() { TeamHttpMgr::I().GetEnergy(TeamHttpMgr::GETENERGYKEY); }

// Decides between countdown and ask. No record, or an end already reached, leads to GetGifts; a
// time still to run starts the countdown.
void RequestEnergyBtn::OnLast(const foundation::ServerDataRoot<ApplyEnergyInfo>& reply) {
  if (reply.code != 1) {
    // Kills a retry that is still pending, so that repeated failures keep one delayed call and not
    // several.
    requestingTw.Kill();
    requestingTw = shell::TweenMgr::DelayCall(
                       2, [this] { GetLast(); }, this)
                       .SetId("RequestEnergyBtn_Requesting");
    return;
  }
  if (!reply.data) return GetGifts();
  const int64_t ticks = reply.data->endTimeSpan;
  // The service sends a span in ticks; it is converted in floating point, so the fraction of a
  // second survives until the rounding below.
  const double seconds = static_cast<double>(ticks) / static_cast<double>(foundation::TimeSpan::TicksPerSecond);
  // Checked before the cast, because converting a double that does not fit into an int is
  // undefined.
  if (seconds > static_cast<double>(std::numeric_limits<int32_t>::max())) {
    engine::Log::Error(foundation::Format("ask btn time error. ENDTIMESPAN: {0}", ticks));
    return GetGifts();
  }
  // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A rest of 0.5 becomes 0 and
  // counts as over.
  const int rounded = static_cast<int>(std::nearbyint(seconds));  // halves to even
  if (rounded <= 0) return GetGifts();
  _ShowBtn(false, false);
  Countdown(rounded);
}

// Writes the first value at once and replaces a countdown that is still running, so two never
// write to the same text.
void RequestEnergyBtn::Countdown(int seconds) {
  countdownTw.Kill();
  if (timeTex) timeTex->SetText(CountdownText(seconds));
  // The duration equals the starting number and the ease is linear, so the number falls by one
  // each second; another ease would make the clock run unevenly.
  countdownTw = shell::TweenMgr::NumberTo(
                    static_cast<float>(seconds), seconds, 0,
                    [this](int value) {
                      if (timeTex) timeTex->SetText(CountdownText(value));
                    },
                    this)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { GetLast(); });
}

// Only the success of the reply counts; the gifts in it are not read. A failure is retried after
// two seconds with at most one retry pending.
void RequestEnergyBtn::OnGifts(const foundation::ServerDataListRoot<EnergysInfo>& reply) {
  if (reply.code == 1) return _ShowBtn(false, true);
  energyTw.Kill();
  energyTw = shell::TweenMgr::DelayCall(
                 2, [this] { GetGifts(); }, this)
                 .SetId("RequestEnergyBtn_Energy");
}

void RequestEnergyBtn::Ask(shell::MButton*) {
  team::ShowMask();
  TeamHttpMgr::I().AskEnergy();
}

// After a success the button returns to the waiting state, and GetLast brings the time for the
// countdown. The callback lets the board show the request right away.
void RequestEnergyBtn::OnAsk(const foundation::ServerDataRootBase& reply) {
  team::HideMask();
  if (reply.code != 1) return team::ShowRefusal(reply, {{"Requesting", "Language243"}, team::kNotInTeam}, "Language243");
  if (const auto& info = TeamDataMgr::I().MyTeamInfo) team::Analytics().TeamLifeRequest(info->id);
  _ShowBtn(true, false);
  GetLast();
  if (onAskEnergySuccess) onAskEnergySuccess();
}

// Polls and direct requests use the same key, so OnBoards receives both and tells them apart by
// isDirectCallGetBoards.
void TeamBoard::OnCreated() {
  DispatcherMgr::On(TeamHttpMgr::GETBOARDSKEY, this, &TeamBoard::OnBoards);
  DispatcherMgr::On(TeamHttpMgr::CHAT, this, &TeamBoard::OnChat);
  loopGetBoardsCallSeq.Setup(this, team::DrawSeconds(15, 20), "TeamBoard_Delay",
                             [] { TeamHttpMgr::I().GetBoards(TeamHttpMgr::GETBOARDSKEY); });
}

// The template's parts are set by now.
void TeamBoard::Wire() {
  if (requestEnergyBtn)
    requestEnergyBtn->onAskEnergySuccess = [this] {
      // The entry goes into the shared cache first, because RefreshList rebuilds the rows from
      // there.
      AddToCachedBoard(LocalEnergyRequest());
      RefreshList();
    };
  if (chatInput) chatInput->onEndEdit.AddListener(this, &TeamBoard::SendChat);
  if (chatBtn)
    chatBtn->onClick.AddListener(this, [this] {
      // The button does not send: it gives the input the focus, and the text is sent by SendChat
      // when editing ends.
      if (chatInput && !chatInput->IsFocused()) chatInput->ActivateInputField();
    });
  if (pScroll)
    pScroll->SetAdapter(
        {.create =
             [](int type, SceneObject& parent) {
               return engine::Service<engine::Resources>().Instantiate(RowTemplate(type), &parent);
             },
         .bind =
             [this](SceneObject& node, int index) {
               // An index past the current entries is ignored.
               if (index >= RowCount()) return;
               SceneObject* root = node.Find("Root");
               // The row is looked up by its base class, so one bind step serves each kind. The
               // pointer is meant for this call alone, since RefreshList clears the vector; the
               // row keeps a copy.
               if (auto* row = root ? root->GetComponent<ItemInBoard>() : nullptr) row->Init(&boardInfos_[index]);
             },
         .height = [this](int index) { return HeightOf(index); },
         .type = [this](int index) { return index < RowCount() ? RowType(boardInfos_[index].GetInfoType()) : 0; }});
}

void TeamBoard::OnDestroyed() {
  loopGetBoardsCallSeq.Kill();
  RemoveHandlers();
}

void TeamBoard::RemoveHandlers() { DispatcherMgr::OffAll(this); }

// Draws the header from the cache and loads the board. Chat stays disabled until a reply has
// succeeded.
void TeamBoard::Show(bool isWait) {
  RefreshTeamUI();
  if (requestEnergyBtn) requestEnergyBtn->Init();
  if (chatBtn) chatBtn->SetInteractable(false);
  // Set before the request, so that OnBoards reports a failure and starts the poll on success.
  isDirectCallGetBoards = true;
  if (isWait) team::ShowMask();
  TeamHttpMgr::I().GetBoards(TeamHttpMgr::GETBOARDSKEY);
}

void TeamBoard::RefreshTeamUI() {
  const auto& info = TeamDataMgr::I().MyTeamInfo;
  if (!info) return;
  team::SetText(TeamName.Get(), info->name);
  team::SetBadge(TeamIcon.Get(), info->badge);
  shell::LanguageExtend::SetLBy(OnlineMemberCount.Get(), info->members, data::cf_const::Instance().teamMaxMembers);
}

// Takes the replies to Show, to the poll and to the reload after a chat message. A failed poll
// passes silently and leaves the rows alone.
void TeamBoard::OnBoards(const foundation::ServerDataListRoot<BoardsInfo>& reply) {
  if (isDirectCallGetBoards) team::HideMask();
  if (reply.code != 1) {
    if (isDirectCallGetBoards) team::ShowNetworkTip();
    return;
  }
  // The first success after Show starts the timer; later replies do not restart it from here.
  if (isDirectCallGetBoards) {
    isDirectCallGetBoards = false;
    loopGetBoardsCallSeq.Restart();
  }
  if (chatBtn) chatBtn->SetInteractable(true);
  // A reply without a board keeps the cached entries and the rows already shown.
  if (reply.data.empty() || !reply.data.front().Boards) return;
  // Replaces the cache as a whole, so an entry added by AddToCachedBoard lasts no longer than the
  // next accepted reply.
  TeamDataMgr::I().MyBoardsInfos = reply.data;
  // Written once for each membership: a time already set is kept, and leaving the team sets it
  // back to zero.
  if (data::DB::Team().AddTeamTime() == 0) data::DB::Team().SetAddTeamTime(team::UtcNowSeconds());
  RefreshList();
}

// Copies the first cached board into boardInfos_, which the adapter reads by index. The copy must
// be complete before ResetItems, since the list then asks for heights, types and rows.
void TeamBoard::RefreshList() {
  boardInfos_.clear();
  const auto& boards = TeamDataMgr::I().MyBoardsInfos;
  if (!boards.empty() && boards.front().Boards)
    for (const auto& [id, entry] : *boards.front().Boards) boardInfos_.push_back(entry);
  if (!pScroll) return;
  pScroll->ResetItems(RowCount());
  // Moves to the last row, where AddToCachedBoard puts a new entry. An empty list has no last row,
  // hence the test.
  if (RowCount() > 0) pScroll->ScrollTo(RowCount() - 1, 1, 1);
}

// Gives the height before a row is built. Requests and notices are fixed; chat and battle pass
// rows are measured, so a text of 40 gives 140.
float TeamBoard::HeightOf(int index) {
  if (index >= RowCount()) return 0;
  const BoardInfo& entry = boardInfos_[index];
  switch (RowType(entry.GetInfoType())) {
    case 1:
      return kRequestHeight;
    case 2:
      return kJoinOrLeaveHeight;
    default:
      break;
  }
  if (!measureTex) return 140;
  measureTex->SetText(entry.Content);
  // Of the 100 added, 44 + 8 lie outside the bubble and 10 + 10 are the text's margins, which
  // leaves 28 to spare.
  return measureTex->PreferredHeight() + 100;
}

// The input is emptied even when nothing is sent, so a text of blanks disappears without a
// request.
void TeamBoard::SendChat(const std::string& text) {
  // The text may be the input's own, which is emptied next.
  const std::string content = foundation::Trim(text);
  if (chatInput) chatInput->SetText("");
  if (content.empty()) return;
  team::ShowMask();
  TeamHttpMgr::I().Chat(content);
}

// A sent message is not added locally; the board is asked for again and the message appears with
// that reply. The mask is already down by then, so this reload runs in the background.
void TeamBoard::OnChat(const foundation::ServerDataRootBase& reply) {
  team::HideMask();
  if (reply.code != 1) return team::ShowRefusal(reply, {{"Content", "Language3259"}, team::kNotInTeam});
  TeamHttpMgr::I().GetBoards(TeamHttpMgr::GETBOARDSKEY);
}

}  // namespace online::TradeUnion
