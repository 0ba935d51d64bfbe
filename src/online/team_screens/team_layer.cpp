/*
 * Runs the team tab: it logs the player in, finds out whether they have a team and shows the
 * buttons and page that fit. OnStarted connects everything and starts the login, whose outcome
 * leads through OnLogin and AskMyTeam to OnMyTeam and, for a player with a team, on to OnMembers.
 * After that a timer asks for the team again, and OnPoll and OnPollMembers bring the screen in
 * line when the team or its leader changes. Every page is opened through _Execute, which keeps one
 * page at a time, while TeamDataMgr holds the team that layer and pages share.
 */
#include "online/team_screens/team_layer.h"

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/login/own_server_login.h"
#include "online/rank/rank_name_dialog.h"
#include "online/team/team_data_mgr.h"
#include "online/team/team_http_mgr.h"
#include "online/team_screens/get_energy_layer.h"
#include "online/team_screens/kick_tips_dialog.h"
#include "online/team_screens/my_team.h"
#include "online/team_screens/team_board.h"
#include "online/team_screens/team_create.h"
#include "online/team_screens/team_creation_charge.h"
#include "online/team_screens/team_lists.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/widgets/transform_extend.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using foundation::DispatcherMgr;
using kit::Alignment;
using Status = data::AnalyticsPort::TeamStatus;

// Each request has its own key, so that its reply reaches the right handler: an answer to the
// first two kinds of question opens a page, while a poll mostly updates what is already shown.
constexpr const char* kMyTeamKey = "TeamLayer_MyTeam";
constexpr const char* kPollKey = "TeamLayer_Loop_MyTeam";
constexpr const char* kMembersKey = "TeamLayer_MyTeamMembers";
constexpr const char* kPollMembersKey = "TeamLayer_Poll_MyTeamMembers";

void SendStatus(Status status) { team::Analytics().setTeamStatus(status); }

void BuildTeamLayer(SceneObject& root) {
  kit::Stretch(root);
  kit::TouchArea(root, "Background", kit::ShadesOf(kit::Tone::Blue).light);
  TeamLayer::Parts parts;
  SceneObject* buttons = kit::Node(root, "Buttons", {0, -60, 660, 96, Alignment::Top});
  struct Page {
    const char* name;
    const char* key;
    const char* path;
    engine::Handle<shell::MButton> TeamLayer::Parts::*field;
  };
  // The last member of each entry points to a field of Parts, which lets one loop store every
  // button in its own handle.
  const Page pages[] = {{"Teams", "Language3234", TeamList::kPath, &TeamLayer::Parts::teamsBtn},
                        {"Create", "Language3221", TeamCreate::kPath, &TeamLayer::Parts::createTeamBtn},
                        {"Search", "Language3216", TeamSearch::kPath, &TeamLayer::Parts::searchBtn},
                        {"Board", "Language3235", TeamBoard::kPath, &TeamLayer::Parts::boardBtn},
                        {"MyTeam", "Language3236", MyTeam::kPath, &TeamLayer::Parts::myTeamBtn},
                        {"JoinRequests", "Language3237", TeamJoinRequest::kPath, &TeamLayer::Parts::joinRequestBtn}};
  float x = -220;
  for (const Page& page : pages) {
    shell::MButton* button = kit::Button(buttons, page.name, page.key, {x, 0, 210, 84}, kit::Tone::Blue);
    // _Execute loads the page from this path, so the button alone decides what it opens.
    button->sMsg = page.path;
    parts.*page.field = button;
    x = x >= 220 ? -220 : x + 220;  // three places: a player never sees more than three buttons
  }
  parts.tfLayerRoot = kit::Cover(root, "Pages", {0, 0, 120, 0});  // below the page buttons
  parts.unlockTipObj = &kit::Caption(root, "UnlockTip", "Language3233", {0, 0, 560, 160}, kit::Outlined(34))->Object();
  parts.loginControl = root.AddComponent<GuestLoginControl>();
  engine::Text* tip = kit::Caption(root, "NetworkTip", "Language55", {0, 0, 560, 120}, kit::Outlined(30));
  tip->Object().AddComponent<TeamNetworkTip>();
  AddMask<TeamMaskCtl>(root);
  root.AddComponent<TeamLayer>(std::move(parts));
}

}  // namespace

// Has to run before the layer is opened: the layer, its pages and the badge picker are all
// instantiated by path from the templates registered here.
void RegisterTeamTemplates() {
  team::RegisterBadgeSprites();
  RegisterTeamFormTemplates();
  RegisterTeamListTemplates();
  RegisterTeamCreateTemplate();
  RegisterTeamBoardTemplates();
  RegisterMyTeamTemplates();
  RegisterKickTipsTemplate();
  RegisterGetEnergyTemplates();
  engine::Service<engine::Resources>().RegisterTemplate(TeamLayer::kPath, BuildTeamLayer);
}

// A player exactly at teamUnlockLv is let in.
bool TeamLayer::Locked() const { return data::DB::User().GetCurrentLevel() < data::cf_const::Instance().teamUnlockLv; }

// The page buttons stay hidden until _ShowBtns knows whether the player has a team, so a locked
// player sees the tip and no buttons.
void TeamLayer::OnCreated() {
  for (auto* button : {parts_.teamsBtn.Get(), parts_.createTeamBtn.Get(), parts_.searchBtn.Get(),
                       parts_.myTeamBtn.Get(), parts_.joinRequestBtn.Get(), parts_.boardBtn.Get()})
    if (button) button->Object().SetActive(false);
  const bool locked = Locked();
  if (parts_.unlockTipObj) {
    parts_.unlockTipObj->SetActive(locked);
    if (auto* label = parts_.unlockTipObj->GetComponent<engine::Text>())
      shell::LanguageExtend::SetLKey(label, "Language3233", data::cf_const::Instance().teamUnlockLv);
  }
}

// Set up once started: the tab bar announces the change to this tab after making it.
void TeamLayer::OnStarted() {
  // For a locked player no handler is registered, no timer is set up and Login is not called.
  if (Locked()) return;
  DispatcherMgr::On(kMyTeamKey, this, &TeamLayer::OnMyTeam);
  DispatcherMgr::On(kPollKey, this, &TeamLayer::OnPoll);
  DispatcherMgr::On(kMembersKey, this, &TeamLayer::OnMembers);
  DispatcherMgr::On(kPollMembersKey, this, &TeamLayer::OnPollMembers);
  DispatcherMgr::On("Change_Module_Event", this, &TeamLayer::OnChangeModule);
  // OnMyTeam and OnMembers restart this timer once the first answers are in.
  delaySeq.Setup(this, kPollSeconds, "TeamLayer_Delay", [] { TeamHttpMgr::I().GetMyTeam(kPollKey); });
  if (parts_.loginControl) parts_.loginControl->onLogin = [this](data::GuestLoginState state) { OnLogin(state); };
  const auto connect = [this](const engine::Handle<shell::MButton>& button, void (TeamLayer::*show)()) {
    if (button) button->onClick.AddListener(this, [this, show] { (this->*show)(); });
  };
  if (parts_.teamsBtn) parts_.teamsBtn->onClick.AddListener(this, [this] { ShowTeams(true); });
  connect(parts_.createTeamBtn, &TeamLayer::ShowCreate);
  connect(parts_.searchBtn, &TeamLayer::ShowSearch);
  connect(parts_.myTeamBtn, &TeamLayer::ShowMyTeam);
  connect(parts_.joinRequestBtn, &TeamLayer::ShowJoinRequests);
  if (parts_.boardBtn) parts_.boardBtn->onClick.AddListener(this, [this] { ShowBoard(true); });
  // Comes last, so that the handlers and onLogin are in place before the login reports anything.
  if (parts_.loginControl) parts_.loginControl->Login();
}

void TeamLayer::OnDestroyed() {
  delaySeq.Kill();
  DispatcherMgr::OffAll(this);
}

// Leaves the Change_Module_Event handler registered; that one goes in OnDestroyed with OffAll.
void TeamLayer::RemoveOwnHandlers() {
  for (const char* key : {kMyTeamKey, kPollKey, kMembersKey, kPollMembersKey}) DispatcherMgr::OffOwner(key, this);
}

// Silences the replies to the layer and to the open page, and aborts a guest sign-in still under
// way. The layer itself is not destroyed here.
void TeamLayer::OnChangeModule() {
  RemoveOwnHandlers();
  if (parts_.loginControl) parts_.loginControl->EventOperation(true);
  RemovePageHandlers();
  OwnServerLogin::Instance().AbortGuestSignIn();
}

// Pages register handlers in their own name, so OffAll for the layer would not reach them.
void TeamLayer::RemovePageHandlers() {
  if (teamList) teamList->RemoveHandlers();
  if (teamCreate) teamCreate->RemoveHandlers();
  if (teamSearch) teamSearch->RemoveHandlers();
  if (myTeam) myTeam->RemoveHandlers();
  if (teamJoinRequest) teamJoinRequest->RemoveHandlers();
  if (teamBoard) teamBoard->RemoveHandlers();
}

void TeamLayer::Failed() {
  team::HideMask();
  team::ShowNetworkTip();
}

// Start raises the waiting mask and Fail replaces it with the network tip. Any other state counts
// as logged in, and the player's team is asked for either at once or after the name dialog.
void TeamLayer::OnLogin(data::GuestLoginState state) {
  if (state == data::GuestLoginState::Start) return team::ShowMask();
  if (state == data::GuestLoginState::Fail) return Failed();
  // A name that the service refuses would be refused in every team request: the player is asked for another.
  if (data::DB::Account().IsEditorName() && !data::DB::Account().HasRefusedName()) return AskMyTeam();
  // The dialog may outlast the layer, so its callbacks check a handle. Both end in AskMyTeam, so
  // the tab goes on whichever of them is called.
  const engine::Handle<TeamLayer> self(this);
  RankNameDialog::Show(
      [self] {
        data::DB::Account().SetName(data::DB::Account().GetName());
        if (self) self->AskMyTeam();
      },
      [self] {
        if (self) self->AskMyTeam();
      });
}

void TeamLayer::AskMyTeam() { TeamHttpMgr::I().GetMyTeam(kMyTeamKey); }

// A failed reply returns before SettleCreation, so a founding debt is kept until an answer can
// settle it. With a team, the buttons wait for the member list, after which OnMembers works out
// whether the player leads.
void TeamLayer::OnMyTeam(const foundation::ServerDataRoot<TeamInfo>& reply) {
  if (reply.code != 1) return Failed();
  TeamDataMgr::I().MyTeamInfo = reply.data;
  team::SettleCreation(reply.data ? &*reply.data : nullptr);
  if (reply.data) return TeamHttpMgr::I().GetTeamMembers(reply.data->id, kMembersKey, -1, 50);
  delaySeq.Restart();
  _ShowBtns(false, false);
  ShowTeams(false);
}

// Also reached from OnPoll when a team turns up that was not cached before, so the buttons and the
// board then appear as they do after a login.
void TeamLayer::OnMembers(const foundation::ServerDataListRoot<MemberInfo>& reply) {
  if (reply.code != 1 || !team::AcceptMembers(reply.data)) return Failed();
  delaySeq.Restart();
  const bool leader = TeamDataMgr::I().IsLeader();
  _ShowBtns(true, leader);
  ShowBoard(false);
  SendStatus(leader ? Status::Leader : Status::Member);
}

// A failed poll changes nothing on the screen; the cached team stays.
void TeamLayer::OnPoll(const foundation::ServerDataRoot<TeamInfo>& reply) {
  if (reply.code != 1) return;
  team::SettleCreation(reply.data ? &*reply.data : nullptr);
  TeamDataMgr& cache = TeamDataMgr::I();
  const bool hadTeam = cache.MyTeamInfo.has_value();
  if (reply.data) {
    if (!hadTeam) TeamHttpMgr::I().GetTeamMembers(reply.data->id, kMembersKey, -1, 50);
    // Someone came or went: the lead may have passed.
    if (hadTeam && cache.MyTeamInfo->members != reply.data->members)
      TeamHttpMgr::I().GetTeamMembers(reply.data->id, kPollMembersKey, -1, 50);
    // Replaced only after the comparison above, which needs the old count: 12 members cached
    // against 13 reported asks for the list again.
    cache.MyTeamInfo = reply.data;
    if (myTeam) myTeam->RefreshTeamUI();
    if (teamBoard) teamBoard->RefreshTeamUI();
    if (hadTeam) FollowLeadership();
    return;
  }
  // Without a team before or now there is nothing to change. If the cached team is gone, the
  // members go with it, and the player returns to the list of teams.
  if (!hadTeam) return;
  cache.MyTeamInfo.reset();
  cache.MyTeamMemberInfos.reset();
  _ShowBtns(false, false);
  ShowTeams(true);
  SendStatus(Status::Player);
}

void TeamLayer::OnPollMembers(const foundation::ServerDataListRoot<MemberInfo>& reply) {
  if (reply.code == 1 && team::AcceptMembers(reply.data)) FollowLeadership();
}

// Compares the leader shown by the buttons with the one in the cache and redraws only on a
// difference. shownLeader_ is empty while the player is shown without a team, and then nothing is
// done.
void TeamLayer::FollowLeadership() {
  // Only members of the team now cached, with the player among them, tell who leads.
  const TeamDataMgr& cache = TeamDataMgr::I();
  if (!shownLeader_ || !cache.MyTeamMemberInfos || !cache.IsMyTeamMemberInfos(&*cache.MyTeamMemberInfos) ||
      !cache.GetMyMemberInfo())
    return;
  const bool leader = cache.IsLeader();
  if (leader == *shownLeader_) return;
  _ShowBtns(true, leader);
  SendStatus(leader ? Status::Leader : Status::Member);
  // The join requests have no button for a plain member, so a player who loses the lead while on
  // that page is moved to the board.
  if (!leader && teamJoinRequest) ShowBoard(true);
}

// Asks without waiting for the timer. Restarting a running timer counts its interval from now; a
// stopped one is left stopped.
void TeamLayer::ImmediatePoll() {
  if (delaySeq.IsPlaying()) delaySeq.Restart();
  TeamHttpMgr::I().GetMyTeam(kPollKey);
}

// Without a team the row is teams, create and search; a member sees board, my team and search; a
// leader sees board, my team and join requests. In each case the three land at -220, 0 and 220.
void TeamLayer::_ShowBtns(bool isJoined, bool isLeader) {
  const auto show = [](const engine::Handle<shell::MButton>& button, bool visible) {
    if (button) button->Object().SetActive(visible);
  };
  show(parts_.teamsBtn, !isJoined);
  show(parts_.createTeamBtn, !isJoined);
  show(parts_.searchBtn, !isLeader);
  show(parts_.myTeamBtn, isJoined);
  show(parts_.joinRequestBtn, isJoined && isLeader);
  show(parts_.boardBtn, isJoined);
  // FollowLeadership compares against this, so it must change together with the buttons.
  shownLeader_ = isJoined ? std::optional(isLeader) : std::nullopt;
  // The visible ones sit side by side.
  float x = -220;
  for (auto* button : {parts_.teamsBtn.Get(), parts_.createTeamBtn.Get(), parts_.boardBtn.Get(), parts_.myTeamBtn.Get(),
                       parts_.joinRequestBtn.Get(), parts_.searchBtn.Get()}) {
    if (!button || !button->Object().ActiveSelf()) continue;
    shell::TransformExtend::SetAnchorPosX(button, x);
    x += 220;
  }
}

SceneObject* TeamLayer::_Execute(shell::MButton* btn) {
  // A press on the button of the open page gives null, as does a failed load, and every Show
  // method then returns without touching the page.
  if (!btn || btn == lastBtn.Get()) return nullptr;
  // Loaded before the old page is given up, so that a failed load leaves that page, its handlers
  // and its button as they were.
  SceneObject* page = engine::Service<engine::Resources>().Instantiate(btn->sMsg, parts_.tfLayerRoot.Get());
  if (!page) {
    engine::Log::Error("TeamLayer: the page \"" + btn->sMsg + "\" could not be loaded");
    return nullptr;
  }
  // The page goes at the end of the frame; a reply of this frame reaches it no more.
  RemovePageHandlers();
  // Cleared because the old page is about to be destroyed and OnPoll uses these pointers. The Show
  // method that called sets the one for the new page.
  teamList = nullptr;
  teamCreate = nullptr;
  teamSearch = nullptr;
  myTeam = nullptr;
  teamJoinRequest = nullptr;
  teamBoard = nullptr;
  // The first page has no predecessor, so the mask raised by OnLogin is not taken down here.
  if (lastPage) {
    shell::TransformExtend::DestroySelf(lastPage.Get());
    // What it showed of its requests goes with it.
    team::HideMask();
    team::HideNetworkTip();
  }
  if (lastBtn) lastBtn->SetInteractable(true);
  // The button of the open page cannot be pressed; it is released when another page takes over.
  btn->SetInteractable(false);
  lastBtn = btn;
  lastPage = page;
  return page;
}

void TeamLayer::ShowTeams(bool isWait) {
  SceneObject* page = _Execute(parts_.teamsBtn.Get());
  if (!page || !(teamList = page->GetComponent<TeamList>())) return;
  // A player who has just joined is shown as a plain member at once, and the poll then fetches the
  // team from the service.
  teamList->onJoinSuccess = [this] {
    _ShowBtns(true, false);
    ShowBoard(true);
    ImmediatePoll();
  };
  teamList->Show(isWait);
}

void TeamLayer::ShowCreate() {
  SceneObject* page = _Execute(parts_.createTeamBtn.Get());
  if (!page || !(teamCreate = page->GetComponent<TeamCreate>())) return;
  teamCreate->onCreateSucc = [this] {
    // The buttons for a leader appear only when the reply has put the new team in the cache.
    if (!TeamDataMgr::I().MyTeamInfo) return;
    _ShowBtns(true, true);
    ShowBoard(true);
    ImmediatePoll();
  };
  teamCreate->Show();
}

void TeamLayer::ShowSearch() {
  SceneObject* page = _Execute(parts_.searchBtn.Get());
  if (!page || !(teamSearch = page->GetComponent<TeamSearch>())) return;
  // Joining from the search leads to the same place as joining from the list, so the two callbacks
  // should stay alike.
  teamSearch->onJoinSuccess = [this] {
    _ShowBtns(true, false);
    ShowBoard(true);
    ImmediatePoll();
  };
  teamSearch->Show();
}

void TeamLayer::ShowMyTeam() {
  SceneObject* page = _Execute(parts_.myTeamBtn.Get());
  if (!page || !(myTeam = page->GetComponent<MyTeam>())) return;
  // Puts the player back among those without a team, with the list of teams open, without waiting
  // for a poll.
  myTeam->onLevelCallback = [this] {
    _ShowBtns(false, false);
    ShowTeams(true);
  };
  myTeam->Show();
}

// While this page is open teamJoinRequest is set, which is how FollowLeadership knows that it has
// to leave it.
void TeamLayer::ShowJoinRequests() {
  SceneObject* page = _Execute(parts_.joinRequestBtn.Get());
  if (!page || !(teamJoinRequest = page->GetComponent<TeamJoinRequest>())) return;
  shell::TransformExtend::Show(page);
}

// While the board is open, OnPoll refreshes it through teamBoard. When it is already open,
// _Execute gives null and the call has no effect.
void TeamLayer::ShowBoard(bool isWait) {
  SceneObject* page = _Execute(parts_.boardBtn.Get());
  if (!page || !(teamBoard = page->GetComponent<TeamBoard>())) return;
  teamBoard->Show(isWait);
}

}  // namespace online::TradeUnion
