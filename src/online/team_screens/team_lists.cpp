/*
 * Builds the widget trees of the team rows, the two list pages, the join dialog and the
 * member-removal pop-up, and runs the requests behind them. Requests go out through TeamHttpMgr
 * and replies come back as DispatcherMgr events, so a class that awaits one registers its handler
 * in OnCreated and drops it with OffAll when it is destroyed. A press on a team row opens the join
 * dialog, which loads the members and sends the join; success then travels from dialog to row to
 * list view to page through the onJoinSuccess callbacks. Reply handlers lift the waiting mask
 * before they look at the code, and a code of 1 means success.
 */
#include "online/team_screens/team_lists.h"

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/team.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_limits.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "online/team/team_data_mgr.h"
#include "online/team/team_http_mgr.h"
#include "online/team_screens/team_common.h"
#include "online/team_screens/team_refusals.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using foundation::DispatcherMgr;
using kit::Alignment;

// The children are created once here and filled per team by TeamItem::Init, which also swaps the
// button's caption, hence the separate handle to its text.
void BuildTeamItem(SceneObject& node) {
  node.MakeRect().SetSizeDelta({600, TeamItem::kHeight});
  SceneObject* root = kit::Cover(node, "Root", {4, 4, 6, 6});
  engine::Image* card = kit::Panel(root, "Card", kit::Skin::Card, {});
  kit::Stretch(card);
  auto* item = root->AddComponent<TeamItem>();
  item->iconImg = kit::Picture(card, "Badge", engine::SpritePtr(), {66, 0, 96, 96, Alignment::Left});
  item->nameTex =
      kit::Label(card, "Name", "", {270, 18, 280, 50, Alignment::Left}, {30, kit::kInk, {}, Alignment::Left});
  kit::AsNameLine(item->nameTex.Get());
  item->membersTex =
      kit::Label(card, "Members", "", {270, -24, 280, 40, Alignment::Left}, {26, kit::kSoftInk, {}, Alignment::Left});
  item->joinBtn = kit::Button(card, "Join", "Language163", {-105, 0, 170, 80, Alignment::Right});
  item->textJoinBtn = kit::TextOf(item->joinBtn.Get());
  item->joinBtn->onClick.AddListener(item, &TeamItem::OpenJoinDialog);
}

// The floor for shrinking a member's name, which is built at size 28.
constexpr float kNameSmallest = 20;

void BuildMemberItem(SceneObject& node) {
  node.MakeRect().SetSizeDelta({600, MyTeamMemberItem::kHeight});
  SceneObject* root = kit::Cover(node, "Root", {4, 4, 5, 5});
  engine::Image* bg = kit::Panel(root, "Bg", kit::Skin::Rounded, {});
  kit::Stretch(bg);
  auto* item = root->AddComponent<MyTeamMemberItem>();
  item->itemBg = bg;
  // InitData picks from these lists by position, so their order matters. In the two background
  // lists 0 is another member's row and 1 the player's own.
  item->itemBgs = {kit::kWhite, kit::Color::Hex(0xFFF0C2)};
  item->_itemTextBgs = {kit::kSand, kit::Color::Hex(0xFFD98A)};
  // By position: 0 for ordinary text, 1 for the name and captions of the player's own row, 2 for
  // its counts, 3 for the leader label on another's row, 4 for that label on the own row.
  item->_textColors = {kit::kInk, kit::Color::Hex(0x2B6E12), kit::kNavy, kit::kSoftInk, kit::Color::Hex(0xB04E08)};
  // Trophy tints for the first, second and third row; a place without a tint here shows its number
  // instead.
  item->indexIcons = {kit::kGold, kit::Color{0.75f, 0.78f, 0.82f, 1}, kit::Color{0.80f, 0.50f, 0.25f, 1}};
  // Name from the left, the counts from the right: the rows fit the page and the join dialog.
  item->imageIndex = kit::Picture(bg, "Rank", kit::Icon::Trophy, {50, 0, 60, 60, Alignment::Left});
  item->textIndex = kit::Label(bg, "Index", "", {50, 0, 70, 50, Alignment::Left}, kit::Outlined(30));
  // A name of the longest kind goes onto a second line rather than shrink past reading.
  item->textName = kit::Label(bg, "Name", "", {210, 8, 220, 56, Alignment::Left}, {28, kit::kInk, {}, Alignment::Left});
  item->textName->SetBestFit(kNameSmallest);
  item->textLeader = kit::Caption(bg, "Leader", "Language3210", {210, -28, 220, 34, Alignment::Left},
                                  {22, kit::kInk, {}, Alignment::Left});
  item->_helpBg = kit::Panel(bg, "HelpBg", kit::Skin::Rounded, {-210, 0, 120, 76, Alignment::Right}, kit::kSand);
  item->_textHelp = kit::Caption(item->_helpBg.Get(), "Caption", "Language3211", {0, 18, 110, 30}, {20});
  item->textHelpCnt = kit::Label(item->_helpBg.Get(), "Count", "", {0, -14, 110, 36}, {28});
  item->_levelBg = kit::Panel(bg, "LevelBg", kit::Skin::Rounded, {-75, 0, 120, 76, Alignment::Right}, kit::kSand);
  item->_textLevel = kit::Caption(item->_levelBg.Get(), "Caption", "Language3212", {0, 18, 110, 30}, {20});
  item->textLevelCnt = kit::Label(item->_levelBg.Get(), "Count", "", {0, -14, 110, 36}, {28});
  // The whole background is the button, so a press on the row reaches OnClick, which decides
  // whether anything happens.
  kit::AsButton(bg)->onClick.AddListener(item, &MyTeamMemberItem::OnClick);
}

void BuildJoinDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language3203", {660, 1040});
  auto* dialog = root.AddComponent<TeamJoinDialog>(frame.panel);
  dialog->baseInfoUI = BuildBaseLabels(frame.panel, -200);
  dialog->dataInfoUI = BuildStats(frame.panel, -360);
  // The member list fills the room between the statistics and the join button, and no more.
  SceneObject* members = kit::Viewport(frame.panel, "Members", {0, 375, 620, 490, Alignment::Bottom});
  dialog->pScroll.Setup(members->AddComponent<engine::RecyclingList>(members->Find("Content")), MyTeamMemberItem::kPath,
                        MyTeamMemberItem::kHeight, [](MyTeamMemberItem& row, const MemberInfo& member, int index) {
                          // InitData takes the index first, the reverse of the order in which the
                          // row list hands them over.
                          row.InitData(index, member);
                        });
  dialog->joinBtn = kit::Button(frame.panel, "Join", "Language163", {0, 80, 300, 96, Alignment::Bottom});
  dialog->joinBtn->onClick.AddListener(dialog, &TeamJoinDialog::Join);
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &TeamJoinDialog::ClickClose);
  // The dialog waits behind a mask of its own; its requests pass this handle to ShowMask and
  // HideMask.
  dialog->maskCtl = AddMask(root);
}

void BuildKick(SceneObject& root) {
  kit::Stretch(root);
  auto* kick = root.AddComponent<TeamMemberKick>();
  engine::Image* outside = kit::TouchArea(root, "Outside");
  // A press beside the bubble closes the pop-up without sending anything.
  kit::AsButton(outside)->onClick.AddListener(kick, [kick] { kick->Close(); });
  engine::Image* bg = kit::Panel(root, "Bg", kit::Skin::Bubble, {0, 0, 240, 100});
  kick->ImaggeBg = &bg->Object();
  kit::Button(bg, "Kick", "Language202", {0, 0, 210, 76}, kit::Tone::Red)
      ->onClick.AddListener(kick, &TeamMemberKick::OnClickKick);
}

void BuildTeamList(SceneObject& root) {
  kit::Stretch(root);
  // The list goes in through the constructor, so pScroll is set up before the page can receive a
  // reply.
  root.AddComponent<TeamList>(AddRowList(&root, {20, 20, 10, 10}));
}

void BuildTeamSearch(SceneObject& root) {
  kit::Stretch(root);
  engine::InputField* input = kit::Input(root, "Name", "Language3215", {-100, -60, 460, 84, Alignment::Top});
  // The input stops at the service's own limit for a team name.
  input->SetCharacterLimit(static_cast<int>(foundation::service_limits::kTeamName));
  shell::MButton* search = kit::Button(root, "Search", "Language3216", {235, -60, 180, 84, Alignment::Top});
  engine::Text* tip = kit::Caption(root, "Tip", "Language241", {0, -200, 560, 80, Alignment::Top}, {30});
  auto* page = root.AddComponent<TeamSearch>(AddRowList(&root, {20, 20, 120, 10}));
  page->inputName = input;
  page->searchBtn = search;
  page->textTip = tip;
  // Hidden until a search comes back empty; OnSearch switches it from then on.
  tip->Object().SetActive(false);
  search->onClick.AddListener(page, &TeamSearch::Search);
}

}  // namespace

// Ties each kPath to its builder. The same constants are used when rows and pop-ups are created,
// so this has to run before the first of them is asked for.
void RegisterTeamListTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(TeamItem::kPath, BuildTeamItem);
  resources.RegisterTemplate(MyTeamMemberItem::kPath, BuildMemberItem);
  resources.RegisterTemplate(TeamJoinDialog::kPath, BuildJoinDialog);
  resources.RegisterTemplate(TeamMemberKick::kPath, BuildKick);
  resources.RegisterTemplate(TeamList::kPath, BuildTeamList);
  resources.RegisterTemplate(TeamSearch::kPath, BuildTeamSearch);
}

std::string MemberName(const MemberInfo& member) {
  return team::PlayerName(member.projection.Account.name, member.userId);
}

// Sets both the on and the off state of each part, because a row in a recycling list can be filled
// again for another member and must not keep the last one's look.
void MyTeamMemberItem::InitData(int rowIndex, const MemberInfo& member) {
  index = rowIndex;
  memberInfo = member;
  // Index 1 shows the trophy in the second tint and hides the number; index 3 hides the trophy and
  // shows "4". The size check keeps a short tint list from being read past its end.
  const bool ranked = index >= 0 && index < 3 && index < static_cast<int>(indexIcons.size());
  if (imageIndex) {
    imageIndex->Object().SetActive(ranked);
    if (ranked) imageIndex->SetColor(indexIcons[index]);
  }
  if (textIndex) {
    textIndex->Object().SetActive(!ranked);
    textIndex->SetText(std::to_string(index + 1));
  }
  const bool own = member.userId == team::MyUserId();
  const bool leader = member.projection.Team.IsLeader;
  if (textLeader) textLeader->Object().SetActive(leader);
  // Falls back to white when a list has no entry at that position, so a row without its colours
  // set still draws.
  const auto pick = [](const std::vector<engine::Color>& list, std::size_t at) {
    return at < list.size() ? list[at] : engine::Color::White();
  };
  if (itemBg) itemBg->SetColor(pick(itemBgs, own ? 1 : 0));
  for (auto* bg : {_helpBg.Get(), _levelBg.Get()})
    if (bg) bg->SetColor(pick(_itemTextBgs, own ? 1 : 0));
  if (textLeader) textLeader->SetColor(pick(_textColors, own ? 4 : 3));
  for (auto* label : {textName.Get(), _textHelp.Get(), _textLevel.Get()})
    if (label) label->SetColor(pick(_textColors, own ? 1 : 0));
  for (auto* label : {textHelpCnt.Get(), textLevelCnt.Get()})
    if (label) label->SetColor(pick(_textColors, own ? 2 : 0));
  team::SetText(textHelpCnt.Get(), std::to_string(member.projection.Team.Helps));
  team::SetText(textLevelCnt.Get(), std::to_string(member.projection.User.maxlv));
  team::SetText(textName.Get(), MemberName(member));
  // Above the leader's label; a name on two lines only as far up as the row keeps it.
  if (textName)
    shell::TransformExtend::SetLocPosY(textName.Get(), !leader ? 0.f : textName->Layout().lineCount > 1 ? 17.f : 28.f);
}

// Opens the removal pop-up only for a player who leads a team, and not on a leader's row or on the
// player's own.
void MyTeamMemberItem::OnClick(shell::MButton*) {
  if (!TeamDataMgr::I().IsLeader() || memberInfo.projection.Team.IsLeader) return;
  if (memberInfo.userId == team::MyUserId()) return;
  auto* kick = shell::SceneMgr::AddTopNode<TeamMemberKick>(TeamMemberKick::kPath);
  if (kick) kick->Show(memberInfo.userId, MemberName(memberInfo), &Object());
}

// With a limit of 30, a team of 30 reads "30/30", its button is disabled with the other caption
// and isShowJoinBtn is false. A team of 29 keeps the button active even for a player who has a
// team, so the dialog still opens, but joining is disabled inside it.
void TeamItem::Init(bool isJoined, const TeamInfo& info) {
  teamInfo = info;
  const int limit = data::cf_const::Instance().teamMaxMembers;
  team::SetText(nameTex.Get(), info.name);
  team::SetText(membersTex.Get(), foundation::Format("{0}/{1}", info.members, limit));
  team::SetBadge(iconImg.Get(), info.badge);
  const bool room = info.members < limit;
  if (joinBtn) joinBtn->SetInteractable(room);
  shell::LanguageExtend::SetLKey(textJoinBtn.Get(), room ? "Language163" : "Language322");
  isShowJoinBtn = room && !isJoined;
}

void TeamItem::OpenJoinDialog(shell::MButton*) {
  auto* dialog = shell::SceneMgr::AddTopNode<TeamJoinDialog>(TeamJoinDialog::kPath);
  if (!dialog) return;
  // The dialog can outlive this row, so it holds a handle and tests it before passing the success
  // on.
  dialog->onJoinSuccess = [handle = engine::Handle<TeamItem>(this)] {
    if (handle && handle->onJoinSuccess) handle->onJoinSuccess();
  };
  dialog->Show(teamInfo, isShowJoinBtn);
}

// The row callbacks capture this view, so it must stay at the same address after Setup. They look
// up isJoined and onJoinSuccess when they run, not when they are made.
void TeamListView::Setup(engine::RecyclingList* list) {
  rows.Setup(list, TeamItem::kPath, TeamItem::kHeight, [this](TeamItem& row, const TeamInfo& info, int) {
    row.onJoinSuccess = [this] {
      if (onJoinSuccess) onJoinSuccess();
    };
    row.Init(isJoined, info);
  });
}

void TeamListView::Show(std::vector<TeamInfo> teams, bool joined) {
  // Set before Reset, because filling the rows reads it.
  isJoined = joined;
  rows.Reset(std::move(teams));
}

void TeamList::OnCreated() {
  DispatcherMgr::On(TeamHttpMgr::GETTEAMSKEY, this, &TeamList::OnTeams);
  // Forwards through a lambda instead of copying the callback, so an onJoinSuccess assigned to the
  // page later is still the one called.
  pScroll.onJoinSuccess = [this] {
    if (onJoinSuccess) onJoinSuccess();
  };
}

void TeamList::RemoveHandlers() { DispatcherMgr::OffAll(this); }

// With isWait false the request goes out without a mask, and the rows already there stay usable
// until the reply.
void TeamList::Show(bool isWait) {
  if (isWait) team::ShowMask();
  TeamHttpMgr::I().GetTeams();
}

void TeamList::OnTeams(const ServerDataListRoot<TeamInfo>& reply) {
  team::HideMask();
  if (reply.code == 1)
    pScroll.Show(reply.data, false);
  else
    team::ShowNetworkTip();
}

void TeamSearch::OnCreated() {
  pScroll.onJoinSuccess = [this] {
    if (onJoinSuccess) onJoinSuccess();
  };
  DispatcherMgr::On(TeamHttpMgr::SEARCHKEY, this, &TeamSearch::OnSearch);
}

void TeamSearch::RemoveHandlers() { DispatcherMgr::OffAll(this); }

// Clears only the input; the results and the tip of the last search stay until the next reply.
void TeamSearch::Show() {
  if (inputName) inputName->SetText("");
}

void TeamSearch::Search(shell::MButton*) {
  const std::string text = foundation::Trim(inputName ? inputName->GetText() : "");
  // Blank input sends no request and shows no mask.
  if (text.empty()) return;
  team::ShowMask();
  TeamHttpMgr::I().VagueSearch(text);
}

void TeamSearch::OnSearch(const ServerDataListRoot<TeamInfo>& reply) {
  team::HideMask();
  // A failed search leaves the list and the tip as they were.
  if (reply.code != 1) return shell::ShowMsgTip("Language55");
  const bool none = reply.data.empty();
  if (textTip) {
    textTip->Object().SetActive(none);
    if (none) shell::LanguageExtend::SetLKey(textTip.Get(), "Language241");
  }
  // An empty result hides the list without clearing its rows; the next result with teams shows it
  // again and replaces them.
  if (auto* list = pScroll.rows.List()) list->Object().SetActive(!none);
  if (!none) pScroll.Show(reply.data, TeamDataMgr::I().MyTeamInfo.has_value());
}

void TeamJoinDialog::OnCreated() {
  // The base class sets itself up first, then the replies are hooked. Show passes the same members
  // key with its request, which is how that reply finds OnMembers.
  DialogShow::OnCreated();
  DispatcherMgr::On(TeamHttpMgr::GETTEAMMEMBERSKEY, this, &TeamJoinDialog::OnMembers);
  DispatcherMgr::On(TeamHttpMgr::JOINTEAMKEY, this, &TeamJoinDialog::OnJoin);
}

void TeamJoinDialog::OnDestroyed() {
  DialogShow::OnDestroyed();
  // Cancels a refresh still waiting from OnMembers, which would use this dialog's list.
  engine::tween::Kill("DelayCall_RefreshItems_TeamJoinDialog");
  DispatcherMgr::OffAll(this);
}

// Keeps a copy of the team, since Join, OnMembers and OnJoin need it after the row's data may have
// changed. Despite its name, isShowJoinBtn enables or disables the button and does not hide it.
void TeamJoinDialog::Show(const TeamInfo& info, bool isShowJoinBtn) {
  teamInfo = info;
  if (baseInfoUI) baseInfoUI->Init(&info);
  if (joinBtn) joinBtn->SetInteractable(isShowJoinBtn);
  team::ShowMask(maskCtl.Get());
  TeamHttpMgr::I().GetTeamMembers(info.id, TeamHttpMgr::GETTEAMMEMBERSKEY, -1, 50);
}

void TeamJoinDialog::OnMembers(const ServerDataListRoot<MemberInfo>& reply) {
  team::HideMask(maskCtl.Get());
  // Without members the dialog stays open with its basic information, and Join still works.
  if (reply.code != 1) return;
  pScroll.items = reply.data;
  // The items are stored at once but the rows are rebuilt 0.1 seconds later. Killing the earlier
  // call first means two replies within that time cause one rebuild, with the newer items.
  engine::tween::Kill("DelayCall_RefreshItems_TeamJoinDialog");
  engine::tween::DelayedCall(
      0.1, [this] { pScroll.Reset(); }, this)
      .SetId("DelayCall_RefreshItems_TeamJoinDialog");
  if (dataInfoUI) dataInfoUI->Init(&reply.data, &teamInfo);
}

void TeamJoinDialog::Join(shell::MButton*) {
  team::ShowMask(maskCtl.Get());
  TeamHttpMgr::I().JoinTeam(teamInfo.id);
  // Reports the attempt, whatever the answer; TeamJoin in OnJoin reports an actual entry.
  team::Analytics().ApplyAddTeam(teamInfo.id, teamInfo.type);
}

void TeamJoinDialog::OnJoin(const ServerDataRootBase& reply) {
  team::HideMask(maskCtl.Get());
  if (reply.code != 1) {
    // Reasons are matched by the start of the reply's message. One that neither this list nor the
    // common refusals cover ends in the last key, and the dialog stays open for another try.
    return team::ShowRefusal(reply,
                             {{"RequiredLevel", "Language248"},
                              team::kTeamFull,
                              {"AlreadyInTeam", "Language247"},
                              {"NoTeam", "Language3260"}},
                             "Language247");
  }
  // Recorded for both outcomes below, so a request that still awaits approval sets the time too.
  data::DB::Team().SetAddTeamTime(team::UtcNowSeconds());
  // Only an "Open" team takes the player in at once, so only then do the success callbacks run.
  // For another type the player just gets a tip that differs from a refusal.
  if (teamInfo.type == "Open") {
    team::Analytics().TeamJoin(teamInfo.id);
    if (onJoinSuccess) onJoinSuccess();
  } else {
    shell::ShowMsgTip("Language242");
  }
  Close();
}

void TeamMemberKick::OnCreated() {
  LayerContent::OnCreated();
  DispatcherMgr::On(TeamHttpMgr::KICKTEAMKEY, this, &TeamMemberKick::OnKick);
}

void TeamMemberKick::OnDestroyed() {
  DispatcherMgr::OffAll(this);
  LayerContent::OnDestroyed();
}

// The row's world position is turned into this pop-up's local space, then lowered by 80: a row at
// local y 300 puts the bubble at 220. Without a row the bubble stays where it was built, but the
// id and name are already stored.
void TeamMemberKick::Show(const std::string& id, const std::string& name, SceneObject* tf) {
  userId = id;
  userName = name;
  if (!tf || !ImaggeBg) return;
  const glm::vec3 at = Object().GetTransform().InverseTransformPoint(tf->GetTransform().WorldPosition());
  shell::TransformExtend::SetLocPos(ImaggeBg.Get(), at.x, at.y - 80);
}

void TeamMemberKick::OnClickKick(shell::MButton*) {
  // Only the bubble is hidden; the component has to live on to receive the answer and the reply.
  if (ImaggeBg) ImaggeBg->SetActive(false);
  const std::string question = team::Localised("Language157", userName);
  shell::CreateMsgBoxDialog(
      question,
      [handle = engine::Handle<TeamMemberKick>(this)](bool yes) {
        // The pop-up may be gone by the time the question is answered.
        if (!handle) return;
        if (!yes) return handle->Close();
        team::ShowMask();
        // Set before the request, so it is in place when the reply arrives and MyTeam_Kick is
        // emitted.
        TeamDataMgr::I().CurKickUserId = handle->userId;
        TeamHttpMgr::I().KickTeam(handle->userId, handle->userName, -1);
      },
      true, "Language202");
}

// Closes after success and refusal alike. MyTeam_Kick goes out only on success, and before Close,
// for listeners that must update the team.
void TeamMemberKick::OnKick(const ServerDataRootBase& reply) {
  team::HideMask();
  if (reply.code != 1)
    team::ShowRefusal(reply, {team::kNotLeader, {"NotInTeam", "Language3261"}});
  else
    DispatcherMgr::Emit("MyTeam_Kick");
  Close();
}

}  // namespace online::TradeUnion
