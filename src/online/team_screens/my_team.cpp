/*
 * Builds and drives the pages of a player who is in a team: the member list, the info and modify
 * dialogs, and the join requests. Requests go out through TeamHttpMgr and the replies come back as
 * dispatcher events, which each component subscribes to in OnCreated and drops in OnDestroyed.
 * TeamDataMgr holds the shared team and member records, so a reply is stored there before the
 * screens are redrawn from it. The two list pages also poll on a LoopTimer, which is paused while
 * a change is under way.
 */
#include "online/team_screens/my_team.h"

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/team.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "online/rank/name_refusals.h"
#include "online/team/team_data_mgr.h"
#include "online/team/team_http_mgr.h"
#include "online/team_screens/team_refusals.h"
#include "shell/kit/kit.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using foundation::DispatcherMgr;
using kit::Alignment;

void BuildMyTeam(SceneObject& root) {
  kit::Stretch(root);
  // The list is passed in at creation because the constructor gives it its row adapter; the header
  // handles are filled afterwards, so the constructor cannot use them.
  auto* page = root.AddComponent<MyTeam>(AddRowList(&root, {20, 20, 140, 10}));
  engine::Image* header = kit::Panel(root, "Header", kit::Skin::Card, {0, -70, 680, 120, Alignment::Top});
  page->teamObj = &header->Object();
  page->teamIcon = kit::Picture(header, "Badge", engine::SpritePtr(), {-275, 0, 96, 96});
  page->teamName = kit::Label(header, "Name", "", {-30, 18, 380, 50}, {32, kit::kInk, {}, Alignment::Left});
  page->memberCount = kit::Label(header, "Members", "", {-30, -26, 380, 40}, {24, kit::kSoftInk, {}, Alignment::Left});
  page->BtnInfo = kit::IconButton(header, "Info", kit::Icon::Info, {280, 0, 84, 84});
  page->BtnInfo->onClick.AddListener(page, &MyTeam::OpenInfo);
}

void BuildInfoDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language3229", {640, 760});
  auto* dialog = root.AddComponent<MyTeamInfoDialog>(frame.panel);
  dialog->baseInfoUI = BuildBaseLabels(frame.panel, -200);
  dialog->dataInfoUI = BuildStats(frame.panel, -380);
  dialog->leaveBtn =
      kit::Button(frame.panel, "Leave", "Language3230", {-140, 80, 240, 96, Alignment::Bottom}, kit::Tone::Red);
  dialog->updateBtn = kit::Button(frame.panel, "Update", "Language3231", {140, 80, 240, 96, Alignment::Bottom});
  dialog->closeBtn = frame.close;
  dialog->leaveBtn->onClick.AddListener(dialog, &MyTeamInfoDialog::Leave);
  dialog->updateBtn->onClick.AddListener(dialog, &MyTeamInfoDialog::Update);
  // The listener is a lambda because Close is called here without the button that a click passes.
  frame.close->onClick.AddListener(dialog, [dialog] { dialog->Close(); });
  dialog->maskCtl = AddMask(root);
}

void BuildModifyDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language3231", {640, 760});
  auto* dialog = root.AddComponent<ModifyTeamDialog>(frame.panel);
  dialog->baseInfoUI = BuildBaseLabels(frame.panel, -200);
  dialog->limitInfoUI = BuildLimitForm(frame.panel, -420);
  dialog->saveBtn = kit::Button(frame.panel, "Save", "Language3232", {0, 80, 300, 96, Alignment::Bottom});
  dialog->saveBtn->onClick.AddListener(dialog, &ModifyTeamDialog::Save);
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &ModifyTeamDialog::ClickClose);
  dialog->maskCtl = AddMask(root);
}

void BuildRequestItem(SceneObject& node) {
  node.MakeRect().SetSizeDelta({600, TeamJoinRequestItem::kHeight});
  // The item sits on the child "Root" because RowList looks for the row component there; on the
  // node itself it would not be found and the row would stay unbound.
  SceneObject* root = kit::Cover(node, "Root", {4, 4, 5, 5});
  engine::Image* card = kit::Panel(root, "Card", kit::Skin::Card, {});
  kit::Stretch(card);
  auto* item = root->AddComponent<TeamJoinRequestItem>();
  item->TextName =
      kit::Label(card, "Name", "", {200, 0, 360, 50, Alignment::Left}, {30, kit::kInk, {}, Alignment::Left});
  item->BtnYes = kit::IconButton(card, "Yes", kit::Icon::Check, {-150, 0, 80, 80, Alignment::Right}, kit::Tone::Green);
  item->BtnNo = kit::IconButton(card, "No", kit::Icon::Close, {-55, 0, 80, 80, Alignment::Right}, kit::Tone::Red);
  // Both buttons end in Decide and differ in the flag alone; the item is also the listener's
  // owner.
  item->BtnYes->onClick.AddListener(item, [item] { item->Decide(true); });
  item->BtnNo->onClick.AddListener(item, [item] { item->Decide(false); });
}

void BuildJoinRequest(SceneObject& root) {
  kit::Stretch(root);
  root.AddComponent<TeamJoinRequest>(AddRowList(&root, {20, 20, 20, 10}));
}

}  // namespace

void RegisterMyTeamTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(MyTeam::kPath, BuildMyTeam);
  resources.RegisterTemplate(MyTeamInfoDialog::kPath, BuildInfoDialog);
  resources.RegisterTemplate(ModifyTeamDialog::kPath, BuildModifyDialog);
  resources.RegisterTemplate(TeamJoinRequestItem::kPath, BuildRequestItem);
  resources.RegisterTemplate(TeamJoinRequest::kPath, BuildJoinRequest);
}

// Each bind passes the member together with its index, so a recycled row gets both anew.
MyTeam::MyTeam(engine::RecyclingList* list) {
  pScroll.Setup(list, MyTeamMemberItem::kPath, MyTeamMemberItem::kHeight,
                [](MyTeamMemberItem& row, const MemberInfo& member, int index) { row.InitData(index, member); });
}

void MyTeam::OnCreated() {
  // After a kick the poll is paused and the team is read again from the start; OnMembers restarts
  // the timer once the new list has arrived.
  DispatcherMgr::On("MyTeam_Kick", this, [this] {
    delaySeq.Pause();
    AskMyTeam();
  });
  DispatcherMgr::On("MyTeam_MyTeamMembers", this, &MyTeam::OnMembers);
  DispatcherMgr::On("MyTeam_MyTeam", this, &MyTeam::OnMyTeam);
  delaySeq.Setup(this, team::DrawSeconds(10, 15), "MyTeam_Delay", [this] {
    // Marks the request as a background poll, so that OnMembers stays silent if it fails.
    isDirectCall = false;
    AskMembers(false);
  });
}

void MyTeam::OnDestroyed() {
  delaySeq.Kill();
  RemoveHandlers();
}

void MyTeam::RemoveHandlers() { DispatcherMgr::OffAll(this); }

// With both the team and its members cached, the page is drawn at once and the poll starts. If
// either is missing, the chain AskMyTeam, OnMyTeam, AskMembers, OnMembers loads both.
void MyTeam::Show() {
  RefreshTeamUI();
  const TeamDataMgr& cache = TeamDataMgr::I();
  if (!cache.MyTeamInfo || !cache.MyTeamMemberInfos) return AskMyTeam();
  ResetList();
  delaySeq.Restart();
}

// The mask raised here stays up across two requests. It comes down in OnMyTeam on a failure or
// when there is no team, otherwise in OnMembers.
void MyTeam::AskMyTeam() {
  team::ShowMask();
  TeamHttpMgr::I().GetMyTeam("MyTeam_MyTeam");
}

// Without a team the header is hidden and its old texts are left alone. With 12 members and a
// limit of 30 the count reads "12/30".
void MyTeam::RefreshTeamUI() {
  const auto& info = TeamDataMgr::I().MyTeamInfo;
  if (teamObj) teamObj->SetActive(info.has_value());
  if (!info) return;
  team::SetText(teamName.Get(), info->name);
  team::SetBadge(teamIcon.Get(), info->badge);
  team::SetText(memberCount.Get(),
                foundation::Format("{0}/{1}", info->members, data::cf_const::Instance().teamMaxMembers));
}

void MyTeam::AskMembers(bool withMask) {
  const auto& info = TeamDataMgr::I().MyTeamInfo;
  // The request needs the team's id. Leaving before the mask is raised matters, since no reply
  // would come to take it down.
  if (!info) return;
  if (withMask) team::ShowMask();
  TeamHttpMgr::I().GetTeamMembers(info->id, "MyTeam_MyTeamMembers", -1, 50);
}

// First half of the load: stores the team, then asks for its members. A successful reply without
// data means the player has no team; the cached team is cleared by the same assignment and the
// chain ends.
void MyTeam::OnMyTeam(const ServerDataRoot<TeamInfo>& reply) {
  if (reply.code != 1) {
    team::HideMask();
    return team::ShowNetworkTip();
  }
  TeamDataMgr::I().MyTeamInfo = reply.data;
  if (!reply.data) return team::HideMask();
  RefreshTeamUI();
  // Set before the request so that a failure of this load is shown to the player, unlike a failed
  // poll.
  isDirectCall = true;
  AskMembers(false);
}

// Ends both the direct load and each poll. A failure leaves the rows as they were, and the network
// tip appears just for a direct load.
void MyTeam::OnMembers(const ServerDataListRoot<MemberInfo>& reply) {
  team::HideMask();
  if (reply.code != 1) {
    if (isDirectCall) team::ShowNetworkTip();
    return;
  }
  isDirectCall = false;
  delaySeq.Restart();
  // The rows are refilled from the cache, not from the reply, and only if AcceptMembers returns
  // true.
  if (team::AcceptMembers(reply.data)) ResetList();
}

void MyTeam::ResetList() {
  const TeamDataMgr& cache = TeamDataMgr::I();
  // The cached members are copied into the list, so a later change of the cache does not alter the
  // rows until the next reset.
  if (cache.MyTeamInfo && cache.MyTeamMemberInfos) pScroll.Reset(*cache.MyTeamMemberInfos);
}

// The callbacks are set before Show, so the dialog is fully wired when the player can act on it.
void MyTeam::OpenInfo(shell::MButton*) {
  auto* dialog = shell::SceneMgr::AddTopNode<MyTeamInfoDialog>(MyTeamInfoDialog::kPath);
  if (!dialog) return;
  dialog->onUpdateCallback = [] {};
  // The handle is checked when the callback runs, because the page may be gone by the time the
  // dialog reports that the player left.
  dialog->onLevelCallback = [handle = engine::Handle<MyTeam>(this)] {
    if (handle && handle->onLevelCallback) handle->onLevelCallback();
  };
  dialog->Show();
}

void MyTeamInfoDialog::OnCreated() {
  DialogShow::OnCreated();
  DispatcherMgr::On(TeamHttpMgr::LEAVETEAMKEY, this, &MyTeamInfoDialog::OnLeave);
}

void MyTeamInfoDialog::OnDestroyed() {
  DialogShow::OnDestroyed();
  DispatcherMgr::OffAll(this);
}

// A missing record is passed on as null. The update button is offered to the leader alone.
void MyTeamInfoDialog::Show() {
  const TeamDataMgr& cache = TeamDataMgr::I();
  const TeamInfo* info = cache.MyTeamInfo ? &*cache.MyTeamInfo : nullptr;
  if (baseInfoUI) baseInfoUI->Init(info);
  if (dataInfoUI) dataInfoUI->Init(cache.MyTeamMemberInfos ? &*cache.MyTeamMemberInfos : nullptr, info);
  if (updateBtn) updateBtn->Object().SetActive(cache.IsLeader());
}

void MyTeamInfoDialog::Leave(shell::MButton*) {
  team::ShowMask(maskCtl.Get());
  TeamHttpMgr::I().LeaveTeam(-1);
}

// Order matters here. The team's id is reported before the cache is cleared, and the cache is
// cleared before onLevelCallback runs, so the listener already finds no team.
void MyTeamInfoDialog::OnLeave(const ServerDataRootBase& reply) {
  team::HideMask(maskCtl.Get());
  if (reply.code != 1) return team::ShowRefusal(reply, {team::kNotInTeam}, "Language246");
  TeamDataMgr& cache = TeamDataMgr::I();
  if (cache.MyTeamInfo) team::Analytics().TeamLeave(cache.MyTeamInfo->id);
  cache.MyTeamInfo.reset();
  cache.MyTeamMemberInfos.reset();
  if (onLevelCallback) onLevelCallback();
  Close();
  // Zero means "no join time"; TeamBoard::OnBoards fills in the current time when it next accepts
  // a board.
  data::DB::Team().SetAddTeamTime(0);
  team::Analytics().setTeamStatus(data::AnalyticsPort::TeamStatus::Player);
}

void MyTeamInfoDialog::Update(shell::MButton*) {
  if (auto* modify = shell::SceneMgr::AddTopNode<ModifyTeamDialog>(ModifyTeamDialog::kPath))
    modify->Show(onUpdateCallback);
  Close();
}

void ModifyTeamDialog::OnCreated() {
  DialogShow::OnCreated();
  DispatcherMgr::On(TeamHttpMgr::EDITTEAMKEY, this, &ModifyTeamDialog::OnSave);
}

void ModifyTeamDialog::OnDestroyed() {
  DialogShow::OnDestroyed();
  DispatcherMgr::OffAll(this);
}

// Fills both forms from the cached team, or passes them null if there is none.
void ModifyTeamDialog::Show(Callback onSave) {
  onSaveCallback = std::move(onSave);
  const auto& info = TeamDataMgr::I().MyTeamInfo;
  const TeamInfo* team = info ? &*info : nullptr;
  if (baseInfoUI) baseInfoUI->Init(team);
  if (limitInfoUI) limitInfoUI->Init(team);
}

// Checks the name locally first: a refused name shows its reason and returns before the mask goes
// up, so no request is sent.
void ModifyTeamDialog::Save(shell::MButton*) {
  if (!baseInfoUI || !limitInfoUI) return;
  if (const char* reason = TeamNameRefusal(baseInfoUI->teamName)) return shell::ShowMsgTip(reason);
  team::ShowMask(maskCtl.Get());
  engine::Log::Info(foundation::Format("ModifyTeam  desc:{0}、type:{1}、lv:{2}", baseInfoUI->teamDesc,
                                       limitInfoUI->teamType, limitInfoUI->requiredLv));
  TeamHttpMgr::I().EditTeam(baseInfoUI->teamName, baseInfoUI->teamIconName, baseInfoUI->teamDesc, limitInfoUI->teamType,
                            limitInfoUI->requiredLv);
}

// The service's version of the team replaces the cached one before onSaveCallback runs, so the
// callback reads the new values. A refusal keeps the dialog open with the player's input.
void ModifyTeamDialog::OnSave(const ServerDataRoot<TeamInfo>& reply) {
  team::HideMask(maskCtl.Get());
  if (reply.code != 1)
    return team::ShowRefusal(reply, {team::kNotLeader, team::kNotInTeam, team::kBadTeamName, team::kBadDescription},
                             "Language246");
  TeamDataMgr::I().MyTeamInfo = reply.data;
  if (onSaveCallback) onSaveCallback();
  ClickClose();
}

// Keeps its own copy of the request, because Decide needs the GUID later, when the player clicks.
void TeamJoinRequestItem::InitData(const ApplyJoinTeamInfo& info) {
  applyJoinTeamInfo = info;
  team::SetText(TextName.Get(), team::PlayerName(info.JoinTeamApply.UserName, info.JoinTeamApply.UserId));
}

void TeamJoinRequestItem::Decide(bool agree) {
  // A row that has not been bound yet has no request, and a click on it does nothing.
  if (applyJoinTeamInfo && cback) cback(agree, applyJoinTeamInfo->JoinTeamApply.GUID);
}

TeamJoinRequest::TeamJoinRequest(engine::RecyclingList* list) {
  pScroll.Setup(list, TeamJoinRequestItem::kPath, TeamJoinRequestItem::kHeight,
                [this](TeamJoinRequestItem& row, const ApplyJoinTeamInfo& info, int) {
                  // Set on each bind, since the list creates rows from the template without a
                  // callback. The row passes back the id of the request it shows at the time of
                  // the click.
                  row.cback = [this](bool agree, const std::string& id) { Decide(agree, id); };
                  row.InitData(info);
                });
}

void TeamJoinRequest::OnCreated() {
  DispatcherMgr::On(TeamHttpMgr::GETJOINTEAMAPPLIESKEY, this, &TeamJoinRequest::OnApplies);
  // Agreeing and rejecting end alike, so one handler takes both replies.
  DispatcherMgr::On(TeamHttpMgr::AGREEJOINTEAMAPPLYKEY, this, &TeamJoinRequest::OnDecision);
  DispatcherMgr::On(TeamHttpMgr::REJECTJOINTEAMAPPLYKEY, this, &TeamJoinRequest::OnDecision);
  delaySeq.Setup(this, team::DrawSeconds(10, 15), "TeamJoinRequest_Delay",
                 [] { TeamHttpMgr::I().GetJoinTeamApplies(); });
}

void TeamJoinRequest::OnStarted() { TeamHttpMgr::I().GetJoinTeamApplies(); }

void TeamJoinRequest::OnDestroyed() {
  delaySeq.Kill();
  RemoveHandlers();
}

void TeamJoinRequest::RemoveHandlers() { DispatcherMgr::OffAll(this); }

// Answers the first load, the polls and the reload after a decision. The mask and the timer are
// handled whatever the code; a failure keeps the old rows without a tip.
void TeamJoinRequest::OnApplies(const ServerDataListRoot<ApplyJoinTeamInfo>& reply) {
  team::HideMask();
  delaySeq.Restart();
  if (reply.code == 1) pScroll.Reset(reply.data);
}

// The poll is paused so that it does not ask for the list while the decision is pending. OnApplies
// or a refusal in OnDecision starts it again.
void TeamJoinRequest::Decide(bool agree, const std::string& id) {
  delaySeq.Pause();
  team::ShowMask();
  if (agree)
    TeamHttpMgr::I().AgreeJoinTeamApply(id);
  else
    TeamHttpMgr::I().RejectJoinTeamApply(id);
}

void TeamJoinRequest::OnDecision(const ServerDataRootBase& reply) {
  // On success the mask stays up and the timer stays paused until OnApplies gets the fresh list,
  // so the player cannot decide again on a row that is already settled.
  if (reply.code == 1) return TeamHttpMgr::I().GetJoinTeamApplies();
  team::HideMask();
  delaySeq.Restart();
  team::ShowRefusal(reply,
                    {{"NoApply", "Language321"},
                     team::kTeamFull,
                     {"AlreadyInTeam", "Language3256"},
                     team::kNotLeader},
                    "Language321");
}

}  // namespace online::TradeUnion
