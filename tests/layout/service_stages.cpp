// The team and ranking screens with their lists full, from the local game service (see service_rows.h): the team
// list and the search, the join dialog, the board at each kind of row, the members, the energy gifts and the two
// star boards over several pages with the player's own row.
#include <memory>
#include <utility>

#include "data/db.h"
#include "data/config/cf_const.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "economy/energy/energy_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "layout/player_at_limits.h"
#include "layout/screen_stages.h"
#include "layout/service_rows.h"
#include "online/rank/rank_manager.h"
#include "online/rank/ranking_layer.h"
#include "online/team/team_data_mgr.h"
#include "online/team_screens/get_energy_layer.h"
#include "online/team_screens/kick_tips_dialog.h"
#include "online/team_screens/my_team.h"
#include "online/team_screens/team_board.h"
#include "online/team_screens/team_create.h"
#include "online/team_screens/team_forms.h"
#include "online/team_screens/team_layer.h"
#include "online/team_screens/team_lists.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "support/web_wait.h"

namespace layout {
namespace {

using data::DB;
using engine::SceneObject;
using online::RankingRootControl;
using online::TeamDataMgr;
using screens::SceneMainBottom;
using namespace online::TradeUnion;

constexpr std::size_t kListedTeams = 5;
constexpr std::size_t kGifts = 5;
// Rows of the star boards: into their third page.
constexpr std::size_t kRankRows = 41;

// Players who ask to join the team that the player founds: more than a screenful.
constexpr int kApplicants = 8;

// What this setting's player has done on the service so far.
struct Visit {
  bool stirred = false;
  bool leading = false;
  bool agreed = false;
};

SceneObject* Home() { return ContentOf(shell::LayerEnum::Main); }

// Runs the game on, with the service's replies let in, until the condition holds; false after that long.
bool Await(const Wait& wait, const std::function<bool()>& condition, double maxSeconds = 10) {
  for (double waited = 0;; waited += 0.1) {
    testing_support::SettleWeb();
    if (condition()) return true;
    if (waited > maxSeconds) return false;
    wait(0.1);
  }
}

template <class T>
T* Tab() {
  SceneMainBottom* bar = SceneMainBottom::instance();
  SceneObject* content = bar ? bar->CurrentContent() : nullptr;
  return content ? content->GetComponent<T>() : nullptr;
}

template <class Row, class Rows>
Row* RowAt(const Rows& rows, int index) {
  SceneObject* node = rows.List() ? rows.List()->RowOf(index) : nullptr;
  SceneObject* root = node ? node->Find("Root") : nullptr;
  return root ? root->GetComponent<Row>() : nullptr;
}

// The game counts the service's time on in game time since it last asked: the service follows it, or it would
// refuse the rank requests' timestamps.
void FollowTheGamesClock() { ServiceRows::Shared().FollowClock(online::RankManager::Timestamp()); }

// The team tab on the page that the player's team, or none, shows first.
TeamLayer* OpenTeamTab(const Wait& wait) {
  FollowTheGamesClock();
  if (!Tab<TeamLayer>() && !Press("MainScene/Bottom/Team")) return nullptr;
  TeamLayer* layer = nullptr;
  const bool shown = Await(wait, [&] {
    layer = Tab<TeamLayer>();
    return layer && ((layer->teamList && !layer->teamList->pScroll.rows.items.empty()) || layer->teamBoard);
  });
  return shown ? layer : nullptr;
}

// The join dialog of the team the player joins, opened from its row and listing its members.
TeamJoinDialog* OpenJoinDialog(const Wait& wait, TeamLayer& layer) {
  const auto& rows = layer.teamList->pScroll.rows;
  const auto team = std::ranges::find(rows.items, std::string(ServiceRows::kTeamName), &TeamInfo::name);
  auto* item = team == rows.items.end() ? nullptr : RowAt<TeamItem>(rows, static_cast<int>(team - rows.items.begin()));
  if (!item) return nullptr;
  item->OpenJoinDialog();
  TeamJoinDialog* dialog = nullptr;
  const bool listed = Await(wait, [&] {
    SceneObject* top = ContentOf(shell::LayerEnum::Popup);
    dialog = top ? top->GetComponent<TeamJoinDialog>() : nullptr;
    return dialog && dialog->pScroll.List() && dialog->pScroll.List()->ItemCount() > 0;
  });
  return listed ? dialog : nullptr;
}

// After what the others did since the last visit, the player asks for energy, is helped in full, and chats.
bool Stir(const Wait& wait, TeamBoard& board) {
  ServiceRows& rows = ServiceRows::Shared();
  rows.StirTheTeam();
  RequestEnergyBtn* ask = board.requestEnergyBtn.Get();
  if (!ask || !Await(wait, [ask] { return ask->CanAsk(); })) return false;
  ask->askBtn->ClickSelf();
  testing_support::SettleWeb();
  rows.HelpTheRequestOf(DB::Account().Userid());
  board.SendChat(ServiceRows::kLongestChat);
  testing_support::SettleWeb();
  return true;
}

// The board of the team the player is in, joined and stirred at the first visit.
TeamBoard* OpenBoard(const Wait& wait, Visit& visit) {
  TeamLayer* layer = OpenTeamTab(wait);
  if (!layer) return nullptr;
  if (!layer->teamBoard) {
    TeamJoinDialog* dialog = layer->teamList ? OpenJoinDialog(wait, *layer) : nullptr;
    if (!dialog) return nullptr;
    dialog->Join();
    if (!Await(wait, [layer] { return static_cast<bool>(layer->teamBoard); })) return nullptr;
  }
  TeamBoard* board = layer->teamBoard.Get();
  if (!std::exchange(visit.stirred, true) && !Stir(wait, *board)) return nullptr;
  board->Show(false);
  return Await(wait, [board] { return board->RowCount() > 0; }) ? board : nullptr;
}

using EntryTest = bool (*)(const BoardInfo& entry, const std::string& me);

// The kinds of rows: the player's chat and a teammate's, the player's request, one to help and one that has
// ended, a join and a leave.
const EntryTest kBoardViews[] = {
    [](const BoardInfo& e, const std::string& me) { return e.GetInfoType() == BoardInfoType::Chat && e.UserId == me; },
    [](const BoardInfo& e, const std::string& me) { return e.GetInfoType() == BoardInfoType::Chat && e.UserId != me; },
    [](const BoardInfo& e, const std::string& me) {
      return e.GetInfoType() == BoardInfoType::RequestingEnergy && e.UserId == me;
    },
    [](const BoardInfo& e, const std::string& me) {
      return e.GetInfoType() == BoardInfoType::RequestingEnergy && e.UserId != me && !RequestItemInBoard::HasEnded(e);
    },
    [](const BoardInfo& e, const std::string& me) {
      return e.GetInfoType() == BoardInfoType::RequestingEnergy && e.UserId != me && RequestItemInBoard::HasEnded(e);
    },
    [](const BoardInfo& e, const std::string&) { return e.GetInfoType() == BoardInfoType::Join; },
    [](const BoardInfo& e, const std::string&) { return e.GetInfoType() == BoardInfoType::Leave; },
    [](const BoardInfo& e, const std::string&) { return e.GetInfoType() == BoardInfoType::BattlePass; },
};

// The board scrolled so that the newest entry of that kind is its lowest row.
SceneObject* ShowOnBoard(const Wait& wait, Visit& visit, EntryTest shows) {
  TeamBoard* board = OpenBoard(wait, visit);
  const auto& boards = TeamDataMgr::I().MyBoardsInfos;
  if (!board || !board->pScroll || boards.empty() || !boards.front().Boards) return nullptr;
  int index = -1, at = 0;
  for (const auto& [id, entry] : *boards.front().Boards) {
    if (shows(entry, DB::Account().Userid())) index = at;
    ++at;
  }
  if (index < 0) return nullptr;
  board->pScroll->ScrollTo(index, 1, 1);
  return Home();
}

// The members of the player's team, from the first or down to the last.
SceneObject* ShowMembers(const Wait& wait, Visit& visit, bool last) {
  TeamLayer* layer = OpenBoard(wait, visit) ? Tab<TeamLayer>() : nullptr;
  if (!layer || !layer->Nodes().myTeamBtn) return nullptr;
  layer->Nodes().myTeamBtn->ClickSelf();
  engine::RecyclingList* list = nullptr;
  const bool listed = Await(wait, [&] {
    list = layer->myTeam ? layer->myTeam->pScroll.List() : nullptr;
    return list && list->ItemCount() > 1;
  });
  if (!listed) return nullptr;
  if (last) list->ScrollTo(list->ItemCount() - 1, 1, 1);
  return Home();
}

template <class T>
T* PopupOf() {
  SceneObject* top = ContentOf(shell::LayerEnum::Popup);
  return top ? top->GetComponent<T>() : nullptr;
}

// Typed into the field, as the player ends editing it.
void Type(engine::InputField* field, const std::string& text) {
  if (!field) return;
  field->SetText(text);
  field->onEndEdit.Invoke(text);
}

// The team tab's page that founds a team, as a player without one opens it.
TeamCreate* OpenCreatePage(const Wait& wait) {
  TeamLayer* layer = OpenTeamTab(wait);
  if (!layer || !layer->Nodes().createTeamBtn || !layer->Nodes().createTeamBtn->Object().ActiveInTree()) return nullptr;
  layer->Nodes().createTeamBtn->ClickSelf();
  if (!Await(wait, [layer] { return static_cast<bool>(layer->teamCreate); })) return nullptr;
  wait(0.2);  // until its parts are connected
  return layer->teamCreate.Get();
}

// The player leaves the team it joined, founds one that takes members by request, and other players ask to join it.
TeamLayer* LeadATeam(const Wait& wait, Visit& visit) {
  if (visit.leading) return OpenTeamTab(wait);
  TeamLayer* layer = ShowMembers(wait, visit, false) ? Tab<TeamLayer>() : nullptr;
  if (!layer || !layer->myTeam) return nullptr;
  layer->myTeam->OpenInfo();
  wait(0.5);
  auto* info = PopupOf<MyTeamInfoDialog>();
  if (!info) return nullptr;
  info->Leave();
  if (!Await(wait, [layer] { return static_cast<bool>(layer->teamList); })) return nullptr;
  TeamCreate* create = OpenCreatePage(wait);
  if (!create || !create->baseInfoUI || !create->limitInfoUI) return nullptr;
  Type(create->baseInfoUI->nameField.Get(), ServiceRows::Shared().NewTeamName());
  Type(create->baseInfoUI->descField.Get(), kLongestTeamDescription);
  create->limitInfoUI->ToggleType();
  create->Create();
  const auto led = [layer] { return layer->teamBoard && layer->Nodes().joinRequestBtn->Object().ActiveSelf(); };
  if (!Await(wait, led)) return nullptr;
  visit.leading = true;
  ServiceRows::Shared().AskToJoin(TeamDataMgr::I().MyTeamInfo->id, kApplicants);
  return layer;
}

// The requests to join the led team, as its leader's page lists them.
TeamJoinRequest* ShowJoinRequests(const Wait& wait, Visit& visit) {
  TeamLayer* layer = LeadATeam(wait, visit);
  shell::MButton* button = layer ? layer->Nodes().joinRequestBtn.Get() : nullptr;
  if (!button || !button->Object().ActiveInTree()) return nullptr;
  if (!layer->teamJoinRequest) button->ClickSelf();
  const std::size_t asking = visit.agreed ? kApplicants - 1 : kApplicants;
  const bool listed = Await(wait, [layer, asking] {
    return layer->teamJoinRequest && layer->teamJoinRequest->pScroll.items.size() == asking;
  });
  return listed ? layer->teamJoinRequest.Get() : nullptr;
}

// The leader's members page after the first request is agreed to, with a member tapped: what the leader may do.
SceneObject* ShowKick(const Wait& wait, Visit& visit) {
  TeamJoinRequest* requests = ShowJoinRequests(wait, visit);
  if (!requests) return nullptr;
  if (!visit.agreed) {
    auto* first = RowAt<TeamJoinRequestItem>(requests->pScroll, 0);
    if (!first) return nullptr;
    first->Decide(true);
    visit.agreed = true;
  }
  TeamLayer* layer = Tab<TeamLayer>();
  if (!layer || !layer->Nodes().myTeamBtn) return nullptr;
  // Listed again without the one agreed to.
  const auto agreed = [layer] {
    return layer->teamJoinRequest && layer->teamJoinRequest->pScroll.items.size() == kApplicants - 1;
  };
  if (!Await(wait, agreed)) return nullptr;
  // The page shows the members it knew until its next look at the service, within 15 seconds.
  layer->Nodes().myTeamBtn->ClickSelf();
  const bool listed = Await(
      wait,
      [layer] { return layer->myTeam && layer->myTeam->pScroll.items.size() > 1 && TeamDataMgr::I().IsLeader(); },
      20);
  if (!listed) return nullptr;
  const auto& members = layer->myTeam->pScroll.items;
  const auto member = std::ranges::find_if(members, [](const MemberInfo& m) { return !m.projection.Team.IsLeader; });
  auto* row = member == members.end()
                  ? nullptr
                  : RowAt<MyTeamMemberItem>(layer->myTeam->pScroll, static_cast<int>(member - members.begin()));
  if (!row) return nullptr;
  row->OnClick();
  wait(0.5);
  return ContentOf(shell::LayerEnum::Popup);
}

SceneObject* ShowGifts(const Wait& wait, Visit& visit) {
  if (!OpenBoard(wait, visit) || !SceneMainBottom::instance()->ClickBtnGetEnergy()) return nullptr;
  const bool listed = Await(wait, [] {
    auto* layer = Tab<GetEnergyLayer>();
    return layer && layer->pScroll.rows.items.size() >= kGifts;
  });
  return listed ? Home() : nullptr;
}

// A gift taken from the list: its energy flies to the top bar's counter, seen on its way.
SceneObject* TakeAGift(const Wait& wait, Visit& visit) {
  if (!ShowGifts(wait, visit)) return nullptr;
  economy::EnergyManager& energy = economy::EnergyManager::Instance();
  // A gift is taken only once a bought window of unlimited energy has run out, and below the most that energy
  // recovers to.
  DB::Bag().SetEnergyUnlimitedUTCTime(0);
  energy.RefreshEnergyUnlimitedTime();
  const int over = energy.EnergyCount() - (data::cf_const::Instance().maxEnergyRecover - 1);
  if (over > 0) DB::Bag().ModifyEnergy(-over, "LayoutCheck");
  auto* layer = Tab<GetEnergyLayer>();
  auto* gift = layer ? RowAt<GetEnergyCellItem>(layer->pScroll.rows, 0) : nullptr;
  if (!gift) return nullptr;
  gift->Receive();
  testing_support::SettleWeb();
  return Home();
}

// A star board as it opens, or scrolled down through its pages.
SceneObject* ShowRanks(const Wait& wait, bool monthly, bool paged) {
  FollowTheGamesClock();
  if (!Press("MainScene/Bottom/Ranking")) return nullptr;
  RankingRootControl* control = nullptr;
  const auto loaded = [&](std::size_t rows) {
    return Await(wait, [&] {
      control = Tab<RankingRootControl>();
      return control && control->Showing().Data.size() >= rows && !control->Showing().isRequest;
    });
  };
  if (!loaded(1)) return nullptr;
  if (monthly) {
    control->OnToggleMonthPersonalRank();
    if (!loaded(1)) return nullptr;
  }
  SceneObject* node = control->Object().Find("Body/List");
  auto* list = node ? node->GetComponent<engine::RecyclingList>() : nullptr;
  if (!list) return nullptr;
  if (!paged) return Home();
  while (control->Showing().Data.size() < kRankRows) {
    const std::size_t before = control->Showing().Data.size();
    list->ScrollTo(list->ItemCount() - 1, 1, 1);
    if (!loaded(before + 1)) return nullptr;
  }
  list->ScrollTo(list->ItemCount() - 1, 1, 1);
  return Home();
}

}  // namespace

std::vector<Stage> ServiceStages() {
  auto visit = std::make_shared<Visit>();
  std::vector<Stage> stages = {
      {TeamList::kPath,
       Where::Home,
       [](const Wait& wait) -> SceneObject* {
         TeamLayer* layer = OpenTeamTab(wait);
         const bool listed = layer && layer->teamList && layer->teamList->pScroll.rows.items.size() >= kListedTeams;
         return listed ? Home() : nullptr;
       }},
      {TeamSearch::kPath, Where::Home,
       [](const Wait& wait) -> SceneObject* {
         TeamLayer* layer = OpenTeamTab(wait);
         if (!layer || !layer->teamList || !layer->Nodes().searchBtn) return nullptr;
         layer->Nodes().searchBtn->ClickSelf();
         TeamSearch* search = layer->teamSearch.Get();
         if (!search || !search->inputName) return nullptr;
         search->inputName->SetText(ServiceRows::kSearchWord);
         search->Search();
         const bool found = Await(wait, [search] { return search->pScroll.rows.items.size() >= kListedTeams; });
         return found ? Home() : nullptr;
       }},
      {TeamJoinDialog::kPath, Where::Home,
       [](const Wait& wait) -> SceneObject* {
         TeamLayer* layer = OpenTeamTab(wait);
         TeamJoinDialog* dialog = layer && layer->teamList ? OpenJoinDialog(wait, *layer) : nullptr;
         return dialog ? &dialog->Object() : nullptr;
       }},
  };
  stages.push_back({TeamCreate::kPath, Where::Home,
                    [](const Wait& wait) -> SceneObject* { return OpenCreatePage(wait) ? Home() : nullptr; }});
  // The badges to choose from, as the founding form opens them.
  stages.push_back({TeamSelectBadge::kPath, Where::Home, [](const Wait& wait) -> SceneObject* {
                      TeamCreate* create = OpenCreatePage(wait);
                      if (!create || !create->baseInfoUI || !create->baseInfoUI->SelectedBtn) return nullptr;
                      create->baseInfoUI->SelectedBtn->ClickSelf();
                      wait(0.5);
                      return PopupOf<TeamSelectBadge>() ? ContentOf(shell::LayerEnum::Popup) : nullptr;
                    }});
  for (const EntryTest shows : kBoardViews)
    stages.push_back({TeamBoard::kPath, Where::Home,
                      [visit, shows](const Wait& wait) { return ShowOnBoard(wait, *visit, shows); }});
  for (const bool last : {false, true})
    stages.push_back(
        {MyTeam::kPath, Where::Home, [visit, last](const Wait& wait) { return ShowMembers(wait, *visit, last); }});
  // The team's own dialogs, from its members' page: its information, and its leader's form that edits it.
  for (const bool modify : {false, true})
    stages.push_back({modify ? ModifyTeamDialog::kPath : MyTeamInfoDialog::kPath, Where::Home,
                      [visit, modify](const Wait& wait) -> SceneObject* {
                        TeamLayer* layer = ShowMembers(wait, *visit, false) ? Tab<TeamLayer>() : nullptr;
                        if (!layer || !layer->myTeam) return nullptr;
                        layer->myTeam->OpenInfo();
                        wait(0.5);
                        SceneObject* top = ContentOf(shell::LayerEnum::Popup);
                        auto* info = top ? top->GetComponent<MyTeamInfoDialog>() : nullptr;
                        if (!info || !modify) return top;
                        info->Update();
                        wait(0.5);
                        return ContentOf(shell::LayerEnum::Popup);
                      }});
  stages.push_back({GetEnergyLayer::kPath,
                    Where::Home,
                    [visit](const Wait& wait) { return ShowGifts(wait, *visit); }});
  stages.push_back({GetEnergyLayer::kPath, Where::Home,
                    [visit](const Wait& wait) { return TakeAGift(wait, *visit); }, 0.2});
  for (const bool monthly : {false, true})
    for (const bool paged : {false, true})
      stages.push_back({RankingRootControl::kPath, Where::Home,
                        [monthly, paged](const Wait& wait) { return ShowRanks(wait, monthly, paged); }});
  // Last, as the player then leaves the team it joined: the team it leads, with the requests to join it, and a
  // member's kick.
  stages.push_back({TeamJoinRequest::kPath, Where::Home, [visit](const Wait& wait) -> SceneObject* {
                      return ShowJoinRequests(wait, *visit) ? Home() : nullptr;
                    }});
  stages.push_back({TeamMemberKick::kPath, Where::Home,
                    [visit](const Wait& wait) { return ShowKick(wait, *visit); }});
  // Nothing opens the kick's question: as its own opener shows it, over the members of the led team.
  stages.push_back({KickTipsDialog::kPath, Where::Home, [visit](const Wait& wait) -> SceneObject* {
                      if (!ShowKick(wait, *visit)) return nullptr;
                      shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
                      wait(0.5);
                      KickTipsDialog* dialog = KickTipsDialog::Create();
                      if (!dialog) return nullptr;
                      dialog->InitData(kLongestName, nullptr);
                      return &dialog->Object();
                    }});
  return stages;
}

}  // namespace layout
