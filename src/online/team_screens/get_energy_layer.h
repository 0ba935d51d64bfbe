/*
 * Holds the declarations for a page that lists energy gifts and lets the player take them one at a
 * time. GetEnergyLayer hands its recycling list to GetEnergyScrollView in the constructor;
 * SetInfos then moves the gifts into the rows, and each gift is shown by a GetEnergyCellItem. The
 * cell and the scroll view each carry a success callback, the cell's with a string and the scroll
 * view's without arguments.
 */
#pragma once
// The energy tab: the gifts that teammates sent, each collected for one energy.
#include <functional>
#include <string>
#include <vector>

#include "data/sync/guest_login_state.h"
#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/http/server_data_root.h"
#include "online/login/guest_login_control.h"
#include "online/team/team_records.h"
#include "online/team_screens/row_list.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

void RegisterGetEnergyTemplates();

class GetEnergyCellItem final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/GetEnergyCellItem";
  static constexpr float kHeight = 120;

  engine::Handle<engine::Image> ImageIcon;
  engine::Handle<engine::Text> TextName;
  engine::Handle<shell::MButton> BtnGet;
  std::function<void(const std::string&)> onReceiveSuccess;
  std::string guid;

  void OnDestroyed() override;
  void InitData(const EnergysInfo::EnergyInfo& gift);
  // The default argument lets the method serve as a click listener and also be called without a
  // button.
  void Receive(shell::MButton* = nullptr);

 private:
  void OnReceive(const foundation::ServerDataRootBase& reply);
};

class GetEnergyScrollView {
 public:
  void Setup(engine::RecyclingList* list);
  // Replaces the whole list and redraws it; nothing is appended, so an empty vector empties the
  // page.
  void SetInfos(std::vector<EnergysInfo::EnergyInfo> gifts) { rows.Reset(std::move(gifts)); }
  void ReceiveSuccess(const std::string& id);

  std::function<void()> onReceiveSuccess;
  team::RowList<GetEnergyCellItem, EnergysInfo::EnergyInfo> rows;
};

class GetEnergyLayer final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/TradeUnion/GetEnergyLayer";

  // Setup runs here so that the rows know their list before the first SetInfos; without a list,
  // RowList would store the gifts and draw nothing.
  explicit GetEnergyLayer(engine::RecyclingList* list) { pScroll.Setup(list); }

  GetEnergyScrollView pScroll;
  engine::Handle<engine::SceneObject> objTips, _tips2;
  engine::Handle<shell::MButton> BtnJoin;
  engine::Handle<engine::Text> textTips, textBtnWord;
  engine::Handle<GuestLoginControl> loginControl;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void _RefreshUI(bool bIsNoTeam, bool bIsNoEnergyInfos);
  void OnGetEnergy(const foundation::ServerDataListRoot<EnergysInfo>& reply);

 private:
  void OnLogin(data::GuestLoginState state);
  void OnMyTeam(const foundation::ServerDataRoot<TeamInfo>& reply);
  void OnChangeModule();
  void AskGifts();
};

}  // namespace online::TradeUnion
