/*
 * Shows the saved gold against the current tier, passes a buy click to the store and closes once a
 * bank has been bought. OnStarted takes a snapshot of the tier and the purchase count, and
 * UpdateGold redraws the live amount against it at opening and when the store becomes ready. The
 * payout happens apart from the dialog, in SettlePigBankPurchase, and the dialog learns of it by
 * comparing purchase counts.
 */
#include "economy/pigbank/pig_bank_dialog.h"

#include "data/db.h"
#include "data/records/other.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "economy/pigbank/pig_bank_purchases.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/ports/progress_port.h"
#include "shell/kit/palette.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"

namespace economy {
namespace {

using data::DB;
using engine::Service;

PigBankManager& Bank() { return PigBankManager::Instance(); }

}  // namespace

// Holds a single callback: a second call replaces the first.
PigBankDialog& PigBankDialog::AddCloseCallBack(std::function<void()> callback) {
  closeCallBack_ = std::move(callback);
  return *this;
}

void PigBankDialog::OnStarted() {
  goldPigStoreInfo_ = Bank().GetNowPigBankStoreInfo();
  mixGoldReward_ = Bank().MixGoldReward();
  maxGoldReward_ = Bank().MaxGoldReward();
  // Settling a purchase raises this count by one. Opened at 2, the dialog finds 3 in OnBuySuccess
  // and closes.
  buyCountAtOpen_ = DB::Other().PigBankBuyCount();
  nodes_.mixGoldRewardText->SetText(std::to_string(mixGoldReward_));
  nodes_.maxGoldRewardText->SetText(std::to_string(maxGoldReward_));
  // The label's own text serves as the pattern and is overwritten by the result, so the
  // placeholder can be filled only once per dialog.
  nodes_.contentText->SetText(foundation::Format(nodes_.contentText->GetText(), mixGoldReward_));
  // Needs the tier amounts read above, since it compares the gold with both of them.
  UpdateGold();
  nodes_.closeButton->onClick.AddListener(this, &PigBankDialog::ClickClose);
  nodes_.okButton->onClick.AddListener(this, &PigBankDialog::ClickBuy);
  OnPigBankBought(this, [this] { OnBuySuccess(); });
  subscriber_.Subscribe<shell::IAPInitFinishedEvent>(this, &PigBankDialog::UpdateGold);
  _Open();
}

void PigBankDialog::UpdateGold() {
  nowGold_ = Bank().NowGold();
  nodes_.nowGoldText->SetText(foundation::Format("{0}/{1}", nowGold_, maxGoldReward_));
  nodes_.goldProgressImage->SetFillAmount(PigBankFill(nowGold_, maxGoldReward_));
  // Both conditions are needed: with a minimum of 500, a bank of 499 keeps the button off even
  // when the store is ready, and 500 turns it on.
  const bool live = nowGold_ >= mixGoldReward_ && Service<shell::StorePort>().IsInitialized();
  nodes_.okButton->SetInteractable(live);
  // Known once the store has started.
  if (nodes_.priceText)
    nodes_.priceText->SetText(goldPigStoreInfo_ ? Service<shell::StorePort>().GetPrice(*goldPigStoreInfo_) : "");
  nodes_.okButton->SetGraphicColor(live ? shell::kit::kWhite : engine::Color::Hex(0x9A9A9A));
  // The two tests are opposites, so exactly one of the hints is visible; a bank exactly at the
  // ceiling counts as full.
  nodes_.minReward->SetActive(nowGold_ < maxGoldReward_);
  nodes_.objFullHint->SetActive(nowGold_ >= maxGoldReward_);
}

void PigBankDialog::ClickBuy(shell::MButton*) {
  // Live only while the store sells; the store settles the bank when it delivers.
  if (!goldPigStoreInfo_ || !nodes_.okButton->Interactable()) return;
  Service<shell::StorePort>().Buy(*goldPigStoreInfo_);
}

void PigBankDialog::OnBuySuccess() {
  // The bank was settled where it was paid; a purchase of this tier closes the dialog.
  if (DB::Other().PigBankBuyCount() != buyCountAtOpen_) return _Close();
  UpdateGold();
}

void PigBankDialog::OnDestroyed() {
  // Both kinds of subscription end here, before the base teardown, so that no later event calls
  // into a dialog that is gone.
  foundation::DispatcherMgr::OffAll(this);
  subscriber_.Dispose();
  DialogBase::OnDestroyed();
  // Runs last, after the dialog's own teardown.
  if (closeCallBack_) closeCallBack_();
}

void PigBankGetGoldAnimation::OnCreated() {
  DialogBase::OnCreated();
  // The id is kept so that OnDestroyed can cancel the alert if the dialog goes before its time is
  // up.
  timeIndex_ = foundation::TimeManager::Instance().SetupAlert(kSeconds, this, [this] { _Close(); });
}

void PigBankGetGoldAnimation::OnDestroyed() {
  foundation::TimeManager::Instance().CancelAlert(timeIndex_);
  DialogBase::OnDestroyed();
}

int SettlePigBankPurchase(const std::string& orderId) {
  // The bank is settled before the animation is opened, so the payout does not depend on the
  // dialog appearing. An empty bank returns 0, yet the purchase is counted and the animation is
  // still requested.
  const int paid = Bank().SettlePurchase(orderId);
  shell::SceneMgr::AddTopNode(PigBankGetGoldAnimation::kPath);
  return paid;
}

PigBankDialog* OpenPigBankDialog(std::function<void()> closeCallBack) {
  auto* dialog = shell::SceneMgr::AddTopNode<PigBankDialog>(Service<play::ProgressPort>().PigBankDialogPath());
  if (!dialog) {
    // With no dialog there is no closing to wait for, so the callback runs at once and a caller
    // that continues from it is not left hanging.
    if (closeCallBack) closeCallBack();
    return nullptr;
  }
  dialog->AddCloseCallBack(std::move(closeCallBack));
  return dialog;
}

}  // namespace economy
