/*
 * Offers energy for a rewarded video, for gold or as time packs from the store, and runs the
 * caller's callback after a video or gold grant. OpenEnergyBox hands the callbacks over once the
 * node has been made, so creation code must not count on them. The ad, gold and close handlers
 * share done_, which lets one outcome through, while waitingVideo_ blocks a second video or a gold
 * purchase until the ad answers.
 */
#include "economy/energy/energy_box.h"

#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/first_answer.h"
#include "engine/services.h"
#include "foundation/text/format.h"
#include "play/ports/ads_port.h"
#include "play/ports/gift_port.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

using data::DB;
using data::PropID;
using engine::Service;

EnergyBox* OpenEnergyBox(std::function<void()> callBack, std::function<void()> goldInsufficientCall) {
  auto* box = shell::SceneMgr::AddTopNode<EnergyBox>(EnergyBox::kPath);
  // When no node is made, the caller gets null and neither callback will run.
  if (!box) return nullptr;
  box->CallBack = std::move(callBack);
  box->GoldInsufficientCall = std::move(goldInsufficientCall);
  return box;
}

void EnergyBox::OnCreated() {
  PopupContent::OnCreated();
  if (parts_.btnAdv) parts_.btnAdv->onClick.AddListener(this, &EnergyBox::ClickBtnAdv);
  if (parts_.btnBuy) parts_.btnBuy->onClick.AddListener(this, &EnergyBox::ClickBuy);
  if (parts_.btnClose) parts_.btnClose->onClick.AddListener(this, &EnergyBox::ClickClose);
  const auto& common = data::ConfigManager::GetConfigOrEmpty<data::CommonConst>();
  const int quota = data::PlayerManager::Instance().GetMaxEnergyAdCount();
  // A negative quota skips the check on ads left; otherwise at least one must remain. The config
  // switch hides the ad offer in both cases.
  const bool showAd = common.EnergyAdSwitch && (quota < 0 || DB::User().SurEnergyAdNum() > 0);
  if (parts_.adButton && !showAd) {
    parts_.adButton->SetActive(false);
    auto* bgRect = parts_.bg ? parts_.bg->Object().Rect() : nullptr;
    const auto* adRect = parts_.adButton->Rect();
    // The background loses the hidden button's height so that no gap remains: 600 with a button of
    // 120 becomes 480.
    if (bgRect && adRect) bgRect->SetSizeDelta({bgRect->SizeDelta().x, bgRect->SizeDelta().y - adRect->SizeDelta().y});
  }
}

void EnergyBox::OnStarted() {
  PopupContent::OnStarted();
  const data::cf_const& c = data::cf_const::Instance();
  if (parts_.goldTex) parts_.goldTex->SetText(std::to_string(c.buyEnergyNeedGold));
  if (parts_.goldEnergyNumTex) parts_.goldEnergyNumTex->SetText(foundation::Format("+{0}", c.buyOnecGetEnergyNum));
  if (parts_.adEnergyNumTex) parts_.adEnergyNumTex->SetText(foundation::Format("+{0}", c.watchOnecAdGetEnergyNum));
  auto& store = Service<shell::StorePort>();
  const auto offers = store.GetDirectPurchasesByType(kPropEnergyTimePacks);
  for (std::size_t i = 0; i < parts_.costItems.size(); ++i) {
    engine::SceneObject* slot = parts_.costItems[i].Get();
    if (!slot) continue;
    // Slots and offers pair up by index, and the bound is tested before offers[i] is read. With
    // two offers the third slot is hidden, as is a slot that FillCostItem answers with false.
    slot->SetActive(i < offers.size() &&
                    store.FillCostItem(*slot, PropID::EnergyTime, offers[i].storeId, [self = engine::Handle(this)] {
                      if (self) self->Close();
                    }));
  }
}

void EnergyBox::ClickBtnAdv(shell::MButton*) {
  if (done_ || waitingVideo_) return;
  waitingVideo_ = true;
  if (parts_.btnAdv) parts_.btnAdv->SetInteractable(false);
  Service<play::AdsPort>().ShowRewardedVideo(FirstAnswerTo(this, &EnergyBox::OnVideo), play::REWARD_PLACE::AdEnergy);
}

void EnergyBox::OnVideo(const std::string& result) {
  // The wait ends whatever the answer, so after a video without "succ" the box stays open and the
  // button can be pressed again.
  waitingVideo_ = false;
  if (parts_.btnAdv) parts_.btnAdv->SetInteractable(true);
  // A box closed while the video ran has done_ set, so a late "succ" grants nothing.
  if (done_ || result != "succ") return;
  done_ = true;
  data::User& user = DB::User();
  user.SetSurEnergyAdNum(user.SurEnergyAdNum() - 1);
  Service<play::GiftPort>().AddAdBuyPropCount(PropID::Energy, 1);
  // Granted before CallBack runs, so a caller that goes on to spend energy finds it in the bag.
  DB::Bag().ModifyEnergy(data::cf_const::Instance().watchOnecAdGetEnergyNum, "Ads");
  Close();
  if (CallBack) CallBack();
}

void EnergyBox::ClickBuy(shell::MButton*) {
  if (done_ || waitingVideo_) return;
  // Set before the gold is checked, so a lack of gold ends this box as well: it closes and the
  // store dialog takes over.
  done_ = true;
  Close();
  const data::cf_const& c = data::cf_const::Instance();
  // A negative price is refused too, since taking off -50 would add 50 gold. At a price of 100, a
  // player with 99 is sent to the store and one with 100 buys.
  if (c.buyEnergyNeedGold < 0 || DB::Bag().GetProp(PropID::Money) < c.buyEnergyNeedGold) {
    Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
    return;
  }
  Service<play::GiftPort>().AddUseGoldCoinBuyPropCount(PropID::Energy, 1);
  {
    // The gold and the energy reach the disk together or not at all.
    const auto together = data::StorageMgr::Together();
    DB::Bag().Modify(PropID::Money, -c.buyEnergyNeedGold, "BuyEnergy");
    DB::Bag().ModifyEnergy(c.buyOnecGetEnergyNum, "Gold");
  }
  // The block above has ended, and the joint write with it, so what the callback stores is not
  // part of the purchase.
  if (CallBack) CallBack();
  puzzle::HardDifficultyManager::Instance().SetGoldEnergy();
}

void EnergyBox::ClickClose(shell::MButton*) {
  // std::exchange sets done_ and returns its old value, so a second press, or one after a
  // purchase, does not close the box twice.
  if (std::exchange(done_, true)) return;
  Close();
}

}  // namespace economy
