/*
 * Builds and runs the page that lists energy gifts from team mates and lets the player collect
 * them. Once started, the page logs in, asks for the player's team, and with a team asks for the
 * gifts; each step starts from the reply to the one before. A mask covers the page while it waits,
 * and the handler that ends the chain takes it off. Collecting a gift passes from the row through
 * the scroll view to the layer, which loads the list again. TeamDataMgr and EnergyGiftReceipts
 * hold the state shared with other code.
 */
#include "online/team_screens/get_energy_layer.h"

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/counters/get_energy_tips.h"
#include "economy/energy/energy_manager.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/login/own_server_login.h"
#include "online/team/energy_gift_receipts.h"
#include "online/team/energy_http_mgr.h"
#include "online/team/team_data_mgr.h"
#include "online/team/team_utils.h"
#include "online/team_screens/team_common.h"
#include "online/team_screens/team_forms.h"
#include "online/team_screens/team_refusals.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/language/language_manager.h"
#include "shell/ui/boxes/no_wifi_box.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using economy::GetEnergyMaskCtl;
using economy::GetEnergyNetworkTip;
using engine::SceneObject;
using foundation::DispatcherMgr;
using kit::Alignment;

// The page's own key, so that a team reply asked for by another page does not reach it.
constexpr const char* kMyTeamKey = "GetEnergyLayer_MyTeam";
// Shared with EnergyGiftReceipts, which uses the same key for gift lists.
constexpr const char* kGiftsKey = EnergyGiftReceipts::kGiftListKey;

void ShowMask() { team::ShowMask(GetEnergyMaskCtl::I()); }
void HideMask() { team::HideMask(GetEnergyMaskCtl::I()); }
// Does nothing when no tip object exists.
void ShowNetworkTip() {
  if (GetEnergyNetworkTip* tip = GetEnergyNetworkTip::I()) tip->Show();
}

// Builds the empty row; the name is filled in later by InitData, whenever the row is given a gift.
void BuildCell(SceneObject& node) {
  node.MakeRect().SetSizeDelta({600, GetEnergyCellItem::kHeight});
  SceneObject* root = kit::Cover(node, "Root", {4, 4, 6, 6});
  engine::Image* card = kit::Panel(root, "Card", kit::Skin::Card, {});
  kit::Stretch(card);
  auto* cell = root->AddComponent<GetEnergyCellItem>();
  cell->ImageIcon = kit::Picture(card, "Icon", kit::Icon::Heart, {70, 0, 80, 80, Alignment::Left});
  cell->TextName =
      kit::Label(card, "Name", "", {280, 0, 300, 50, Alignment::Left}, {30, kit::kInk, {}, Alignment::Left});
  cell->BtnGet = kit::Button(card, "Get", "Language3228", {-105, 0, 170, 80, Alignment::Right});
  cell->BtnGet->onClick.AddListener(cell, &GetEnergyCellItem::Receive);
}

// Builds both faces of the page, the list panel and the tips card with its button. _RefreshUI
// shows one of them at a time.
void BuildLayer(SceneObject& root) {
  kit::Stretch(root);
  kit::TouchArea(root, "Background", kit::ShadesOf(kit::Tone::Blue).light);
  SceneObject* listPanel = kit::Cover(root, "List", {20, 20, 40, 20});
  engine::RecyclingList* list = AddRowList(listPanel, {}, "View");
  auto* layer = root.AddComponent<GetEnergyLayer>(list);
  layer->_tips2 = listPanel;
  engine::Image* tips = kit::Panel(root, "Tips", kit::Skin::Card, {0, 0, 580, 420});
  layer->objTips = &tips->Object();
  kit::Picture(tips, "Heart", kit::Icon::HeartBroken, {0, 110, 130, 130});
  layer->textTips = kit::Caption(tips, "Text", "Language249", {0, -20, 520, 110}, {30});
  layer->BtnJoin = kit::Button(tips, "Join", "Language167", {0, -140, 300, 96});
  // Kept apart from the button because its wording changes with the reason for the tips.
  layer->textBtnWord = kit::TextOf(layer->BtnJoin.Get());
  layer->loginControl = root.AddComponent<GuestLoginControl>();
  engine::Text* tip = kit::Caption(root, "NetworkTip", "Language55", {0, 0, 560, 120}, kit::Outlined(30));
  tip->Object().AddComponent<GetEnergyNetworkTip>();
  AddMask<GetEnergyMaskCtl>(root);
}

}  // namespace

// Must run before a row or the page is created from its path.
void RegisterGetEnergyTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(GetEnergyCellItem::kPath, BuildCell);
  resources.RegisterTemplate(GetEnergyLayer::kPath, BuildLayer);
}

void GetEnergyCellItem::OnDestroyed() { DispatcherMgr::OffAll(this); }

// Runs again when the row is given another gift, so guid names the gift shown now.
void GetEnergyCellItem::InitData(const EnergysInfo::EnergyInfo& gift) {
  guid = gift.GUID;
  team::SetText(TextName.Get(), team::PlayerName(gift.SendUserName, gift.SendUserId));
}

// Sends the request to collect this row's gift. The mask goes up first and stays until a refusal
// or until the reloaded list arrives.
void GetEnergyCellItem::Receive(shell::MButton*) {
  // With a maximum of 5, a count of 4 goes on and a count of 5 stops here. Nothing is sent in that
  // case, so the gift stays in the list.
  const economy::EnergyManager& energy = economy::EnergyManager::Instance();
  if (energy.EnergyCount() >= data::cf_const::Instance().maxEnergyRecover || energy.HasUnlimitedEnergy())
    return shell::ShowMsgTip("Language238");
  ShowMask();
  // Drops this row's earlier listener, so that pressing again cannot make one reply count twice.
  DispatcherMgr::OffOwner(EnergyHttpMgr::RECEIVEENERGYKEY, this);
  DispatcherMgr::On(EnergyHttpMgr::RECEIVEENERGYKEY, this, &GetEnergyCellItem::OnReceive);
  // Noted before sending, so that the receipt exists however soon the reply comes.
  EnergyGiftReceipts::Begin(guid);
  EnergyHttpMgr::I().ReceiveEnergy(guid);
}

// Handles the answer for this row's gift. On success the energy is counted through the receipt,
// shown, and the row's owner told last.
void GetEnergyCellItem::OnReceive(const foundation::ServerDataRootBase& reply) {
  DispatcherMgr::OffOwner(EnergyHttpMgr::RECEIVEENERGYKEY, this);
  if (reply.code != 1) {
    // Tells the receipts that this attempt did not end in a collected gift; the row stays and can
    // be pressed again.
    EnergyGiftReceipts::Unanswered(guid);
    HideMask();
    return team::ShowRefusal(reply, {{"TeamGift_NotFound", "Language3262"}});
  }
  if (const auto& info = TeamDataMgr::I().MyTeamInfo) team::Analytics().TeamLifeReceive(info->id);
  // Read before Collected, which may change the bag: the display has to start from the old amount.
  const int before = data::DB::Bag().GetProp(data::PropID::Energy);
  // A gift list that crossed the reply has added it already.
  if (!EnergyGiftReceipts::Collected(guid)) {
    if (onReceiveSuccess) onReceiveSuccess(guid);
    return;
  }
  // Holds the old amount by value, as it may run only when the icon lands: with 3 before, the
  // display goes on from 3 by 1.
  const auto show = [before] { data::DB::Bag().ModifyShow(data::PropID::Energy, before, 1); };
  // The home screen's icons may be missing; the new amount is then shown without a flight.
  SceneObject* gold = team::HomeGoldIcon();
  SceneObject* target = team::HomeEnergyIcon();
  if (gold && target)
    TeamUtils::ShowFlayItemAnim(*gold, Object(), *target, data::PropID::Energy, show);
  else
    show();
  // Comes after the flight has started, because it removes the row whose position the flight
  // starts from.
  if (onReceiveSuccess) onReceiveSuccess(guid);
}

// Ties each row to its gift. The callback is set again on every binding, as rows are recycled.
void GetEnergyScrollView::Setup(engine::RecyclingList* list) {
  rows.Setup(list, GetEnergyCellItem::kPath, GetEnergyCellItem::kHeight,
             [this](GetEnergyCellItem& cell, const EnergysInfo::EnergyInfo& gift, int) {
               cell.onReceiveSuccess = [this](const std::string& id) { ReceiveSuccess(id); };
               cell.InitData(gift);
             });
}

// Takes the collected gift out at once, without waiting for the service, and then tells the layer.
// An id that is no longer in the list changes nothing here, but the layer is still told.
void GetEnergyScrollView::ReceiveSuccess(const std::string& id) {
  auto& gifts = rows.items;
  const auto found = std::ranges::find_if(gifts, [&](const auto& gift) { return gift.GUID == id; });
  if (found != gifts.end()) {
    // The id may refer to the row's own guid, which a reset can overwrite, so it is not used after
    // this point.
    gifts.erase(found);
    rows.Reset();
  }
  if (onReceiveSuccess) onReceiveSuccess();
}

// After a gift is collected the whole list is asked for again, which also takes off the mask that
// the row put up.
void GetEnergyLayer::OnCreated() {
  pScroll.onReceiveSuccess = [this] { AskGifts(); };
}

// Listens once started: the tab bar announces the change to this tab after making it.
void GetEnergyLayer::OnStarted() {
  // Both faces stay hidden until a reply, or the level check below, decides which one to show.
  if (objTips) objTips->SetActive(false);
  if (_tips2) _tips2->SetActive(false);
  if (BtnJoin)
    BtnJoin->onClick.AddListener(this, [] {
      if (screens::SceneMainBottom* bar = screens::SceneMainBottom::instance()) bar->ClickBtnTeam();
    });
  if (loginControl) loginControl->onLogin = [this](data::GuestLoginState state) { OnLogin(state); };
  DispatcherMgr::On(kMyTeamKey, this, &GetEnergyLayer::OnMyTeam);
  DispatcherMgr::On(kGiftsKey, this, &GetEnergyLayer::OnGetEnergy);
  DispatcherMgr::On("Change_Module_Event", this, &GetEnergyLayer::OnChangeModule);
  // Below the unlock level there is no team to ask about: the page shows the join tips without
  // logging in. A player exactly at that level goes on to the login.
  if (data::DB::User().GetCurrentLevel() < data::cf_const::Instance().teamUnlockLv) return _RefreshUI(true, false);
  if (loginControl) loginControl->Login();
}

void GetEnergyLayer::OnDestroyed() { DispatcherMgr::OffAll(this); }

// On a change of tab the sign-in is given up and the two reply listeners go, so that a late reply
// cannot alter the page or its mask.
void GetEnergyLayer::OnChangeModule() {
  OwnServerLogin::Instance().AbortGuestSignIn();
  DispatcherMgr::OffOwner(kMyTeamKey, this);
  DispatcherMgr::OffOwner(kGiftsKey, this);
  if (loginControl) loginControl->EventOperation(true);
}

// Start only puts up the mask, and Success goes on to the team request.
void GetEnergyLayer::OnLogin(data::GuestLoginState state) {
  switch (state) {
    case data::GuestLoginState::Success:
      ShowMask();
      EnergyHttpMgr::I().GetMyTeam(kMyTeamKey);
      break;
    case data::GuestLoginState::Start:
      ShowMask();
      break;
    // Every other state ends the attempt, so the mask must come off here.
    default:
      HideMask();
      ShowNetworkTip();
  }
}

// With a team the mask stays up, since the gift request follows directly and OnGetEnergy takes it
// off.
void GetEnergyLayer::OnMyTeam(const foundation::ServerDataRoot<TeamInfo>& reply) {
  if (reply.code != 1) {
    HideMask();
    return ShowNetworkTip();
  }
  // Stored even when null, so that a player who has left a team is no longer taken for a member.
  TeamDataMgr::I().MyTeamInfo = reply.data;
  if (reply.data) return EnergyHttpMgr::I().GetEnergy(kGiftsKey);
  HideMask();
  _RefreshUI(true, false);
}

void GetEnergyLayer::AskGifts() { EnergyHttpMgr::I().GetEnergy(kGiftsKey); }

// Ends the wait in every case, then shows the gifts, the tips for an empty list, or a box that
// offers another try.
void GetEnergyLayer::OnGetEnergy(const foundation::ServerDataListRoot<EnergysInfo>& reply) {
  HideMask();
  if (reply.code != 1) {
    auto* box = shell::SceneMgr::AddNode<shell::NoWifiBox>(shell::NoWifiBox::kPath, 3);
    if (!box) return;
    // The box can outlive the page, hence the handle. Declining needs no page and only emits an
    // event; trying again does nothing once the page is gone.
    box->CallBack = [handle = engine::Handle<GetEnergyLayer>(this)](bool retry) {
      if (!retry) return DispatcherMgr::Emit("ActiveHomeBtn");
      if (!handle) return;
      ShowMask();
      handle->AskGifts();
    };
    return;
  }
  std::vector<EnergysInfo::EnergyInfo> gifts;
  // The gifts lie in the first element of the reply. The map's keys are dropped, as a row works
  // with the gift's own GUID.
  if (!reply.data.empty())
    for (const auto& [id, gift] : reply.data.front().Lives) gifts.push_back(gift);
  if (gifts.empty()) return _RefreshUI(true, true);
  // The list's panel is made active before the rows are set.
  _RefreshUI(false, false);
  pScroll.SetInfos(std::move(gifts));
}

// Either flag brings up the tips. (true, false) gives the words for having no team, (true, true)
// those for a team without gifts, and (false, false) shows the list.
void GetEnergyLayer::_RefreshUI(bool bIsNoTeam, bool bIsNoEnergyInfos) {
  const bool tips = bIsNoTeam || bIsNoEnergyInfos;
  if (objTips) objTips->SetActive(tips);
  if (_tips2) _tips2->SetActive(!tips);
  if (!tips) return;
  // The second flag decides alone, which is why an empty gift list can pass true for both.
  shell::LanguageExtend::SetLKey(textTips.Get(), bIsNoEnergyInfos ? "Language250" : "Language249");
  shell::LanguageExtend::SetLKey(textBtnWord.Get(), bIsNoEnergyInfos ? "Language210" : "Language167");
}

}  // namespace online::TradeUnion
