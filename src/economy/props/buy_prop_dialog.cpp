/*
 * Offers a prop for gold, for a rewarded video or for cash packs. Show stores the request, pauses
 * the game and hides the ad banner if asked, and then Init prices the prop and fills the panel.
 * From there a purchase, a close click, a video's answer or the end of the level leads to
 * CloseDialog. done_ marks the offer as settled and waitingVideo_ holds off both purchase clicks
 * while a video is out, so gold and a video cannot both settle one offer. Gold purchases are
 * booked in the bag here, while a successful video is passed on to the caller's callback.
 */
#include "economy/props/buy_prop_dialog.h"

#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/first_answer.h"
#include "economy/rewards/get_contents.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/ports/gift_port.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/model/game.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

using data::DB;
using data::PropID;
using engine::Service;
using foundation::DispatcherMgr;

namespace {

constexpr const char* kSource = "BuyProp";
constexpr int kPropHintPacks = 5;
constexpr int kPropFreezePacks = 6;

// The pack text "x<count>" of the prop.
std::string PackText(PropID prop, int count) {
  // GetContents fills an icon as well as a text; only the text is wanted here.
  engine::SpritePtr icon;
  std::string text;
  GetContents(prop, count, icon, text);
  return text;
}

}  // namespace

PropPrice PropPriceOf(PropID prop) {
  const auto& c = data::ConfigManager::GetConfigOrEmpty<data::CommonConst>();
  switch (prop) {
    case PropID::Hint:
      return {c.HintNeedGold, c.HintBuyOnceNum, kPropHintPacks};
    case PropID::Freeze:
      return {c.FreezeNeedGold, c.FreezeBuyOnceNum, kPropFreezePacks};
    case PropID::Magic:
      // From here on the third value is left out, so purchaseType keeps its default of 0 and the
      // store is not asked for cash packs.
      return {c.MagicNeedGold, c.MagicBuyOnceNum};
    case PropID::Refresh:
      return {c.RefreshNeedGold, c.RefreshBuyOnceNum};
    case PropID::ExtraTime:
      return {c.ExtraTimeNeedGold, c.ExtraTimeBuyOnceNum};
    case PropID::ShoppingCar:
      return {c.ShoppingCarNeedGold, c.ShoppingCarBuyOnceNum};
    case PropID::StarDouble:
      return {c.StarDoubleNeedGold, c.StarDoubleBuyOnceNum};
    default:
      // A prop without a case of its own takes the gold price and pack size of Hint, but not its
      // cash packs.
      return {c.HintNeedGold, c.HintBuyOnceNum};
  }
}

void BuyPropDialog::OnCreated() {
  LayerContent::OnCreated();
  if (parts_.closeBtn) parts_.closeBtn->onClick.AddListener(this, &BuyPropDialog::ClickClose);
  if (parts_.btnAdv) parts_.btnAdv->onClick.AddListener(this, &BuyPropDialog::ClickAdv);
  if (parts_.buyBtn) parts_.buyBtn->onClick.AddListener(this, &BuyPropDialog::ClickBuy);
  // A level that ends under it (its last triple merged) takes the offer with it.
  events_.Subscribe<puzzle::Game::GameEndResultEvent>(this, [this] {
    // Tests and sets the flag in one step: an offer already settled is left alone, and one settled
    // here ignores later clicks and video answers.
    if (std::exchange(done_, true)) return;
    if (isPauseGame_) DispatcherMgr::Emit("GamePause", false, kSource);
    CloseDialog();
  });
}

void BuyPropDialog::Show(PropID kpropid, play::REWARD_PLACE kPlace, bool isPause, bool isHideBanner) {
  // Kept for CloseDialog, which brings the banner back only if this call hid it.
  isHideBanner_ = isHideBanner;
  isPauseGame_ = isPause;
  if (isHideBanner_) Service<play::AdsPort>().HideBanner();
  if (isPauseGame_) DispatcherMgr::Emit("GamePause", true, kSource);
  kPlace_ = kPlace;
  kPropId_ = kpropid;
  // Comes last because Init reads kPropId_ for the quota, the price and the icon.
  Init();
}

void BuyPropDialog::Init() {
  const data::PlayerManager& player = data::PlayerManager::Instance();
  const int adMax = player.GetMaxPropAdCount(kPropId_);
  const int adLeft = player.GetLeftPropAdCount(kPropId_);
  price_ = PropPriceOf(kPropId_);
  engine::SpritePtr icon;
  std::string packText;
  GetContents(kPropId_, price_.count, icon, packText);
  for (const auto& image : {parts_.imgBuyIcon, parts_.imgAdIcon, parts_.imgIco})
    if (image) image->SetSprite(icon);
  if (parts_.adPropNumTex) parts_.adPropNumTex->SetText(PackText(kPropId_, 1));
  if (parts_.goldTex) parts_.goldTex->SetText(std::to_string(price_.gold));
  if (parts_.goldPropNumTex) parts_.goldPropNumTex->SetText(packText);
  // A negative price marks a prop that is not sold for gold, while 0 passes as a price. Disabling
  // the button is not enough, since ClickBuy is public, so that method tests the price again.
  if (price_.gold < 0) {
    engine::Log::Error("Config:CommonConst: the gold price of " + data::ToString(kPropId_) + " is " +
                       std::to_string(price_.gold) + "; it is not sold for gold");
    if (parts_.buyBtn) parts_.buyBtn->SetInteractable(false);
  }
  // A maximum of -1 shows the ad offer whatever is left. Otherwise both numbers have to be above
  // 0: with a maximum of 3 and none left, the offer is hidden.
  const bool showAd = (adMax > 0 && adLeft > 0) || adMax == -1;
  if (parts_.adRoot)
    parts_.adRoot->SetActive(showAd);
  else if (parts_.btnAdv)
    parts_.btnAdv->Object().SetActive(showAd);
  ShowCostItems();
  if (engine::SceneObject* banner = parts_.goldBanner.Get())
    if (!Service<shell::StorePort>().FillGoldProductBanner(*banner)) banner->SetActive(false);
  // Read after ShowCostItems, which has just switched costRoot on or off.
  const bool cash = parts_.costRoot && parts_.costRoot->ActiveSelf();
  if (auto* rect = parts_.tfRoot ? parts_.tfRoot->Rect() : nullptr) {
    // The width stays as it is and the height follows the offers on show: 635 with the ad row
    // alone, 917 once cash packs join it.
    const float height = showAd ? (cash ? kHeightAll : kHeightAd) : (cash ? kHeightCash : kHeightGold);
    rect->SetSizeDelta({rect->SizeDelta().x, height});
  }
}

void BuyPropDialog::ShowCostItems() {
  std::vector<shell::StorePort::DirectPurchaseOffer> offers;
  if (price_.purchaseType != 0) offers = Service<shell::StorePort>().GetDirectPurchasesByType(price_.purchaseType);
  int shown = 0;
  for (std::size_t i = 0; i < parts_.costItems.size(); ++i) {
    engine::SceneObject* slot = parts_.costItems[i].Get();
    if (!slot) continue;
    // Slots and offers are paired by position, so two offers leave the third slot hidden. A slot
    // is hidden too when the store does not fill it. The callback holds a handle instead of a bare
    // pointer, because the dialog may be gone by the time a purchase ends.
    const bool filled = i < offers.size() && Service<shell::StorePort>().FillCostItem(
                                                 *slot, kPropId_, offers[i].storeId, [self = engine::Handle(this)] {
                                                   if (self) self->CloseDialog();
                                                 });
    slot->SetActive(filled);
    shown += filled;
  }
  // Until the store sells, the cash packs stay hidden and the panel takes its smaller height.
  if (parts_.costRoot) parts_.costRoot->SetActive(price_.purchaseType != 0 && shown > 0);
}

void BuyPropDialog::OnStarted() {
  LayerContent::OnStarted();
  if (parts_.getPropCount) parts_.getPropCount->SetText(PackText(kPropId_, price_.count));
}

void BuyPropDialog::CloseDialog() {
  if (isHideBanner_) Service<play::AdsPort>().ShowBanner();
  // Cleared so that a second call does not show the banner again.
  isHideBanner_ = false;
  Close();
}

void BuyPropDialog::ClickBuy(shell::MButton*) {
  if (done_ || waitingVideo_) return;
  DispatcherMgr::Emit("GamePause", false, kSource);
  if (price_.gold < 0) return;
  // Too little gold opens the store and leaves done_ unset, so the player can try this offer again
  // afterwards.
  if (DB::Bag().GetProp(PropID::Money) < price_.gold) {
    Service<shell::StorePort>().PopStoreDialog(true, true);
    return;
  }
  // Set before anything is booked, so a second click stops at the check on top and cannot pay
  // twice.
  done_ = true;
  Service<play::GiftPort>().AddUseGoldCoinBuyPropCount(kPropId_, 1);
  if (parts_.buyBtn) parts_.buyBtn->SetInteractable(false);
  CloseDialog();
  {
    // The gold and the props reach the disk together or not at all.
    const auto together = data::StorageMgr::Together();
    // With a price of 100 and a pack of 3, the bag loses 100 gold and gains 3 props.
    DB::Bag().Modify(PropID::Money, -price_.gold, "Buy" + data::ToString(kPropId_), true, "");
    DB::Bag().Modify(kPropId_, price_.count, "BuyProp", true, "");
  }
  puzzle::DynamicDifficultyManager::Instance().ChangeDifficultyInLevelWithType(
      puzzle::DynamicDifficultyManager::ChangeDifficultyType::Gold, play::GameManager::Instance().CurrentStage() == 0);
  if (func_callback_gold) func_callback_gold();
}

void BuyPropDialog::ClickAdv(shell::MButton*) {
  if (done_ || waitingVideo_) return;
  // Set before the video is requested. If the answer came at once, setting the flag afterwards
  // would leave it standing and block both purchases.
  waitingVideo_ = true;
  if (parts_.btnAdv) parts_.btnAdv->SetInteractable(false);
  if (parts_.closeBtn) parts_.closeBtn->SetInteractable(false);
  // Only the first answer counts, and none once the dialog is gone.
  Service<play::AdsPort>().ShowRewardedVideo(FirstAnswerTo(this, &BuyPropDialog::OnVideo), kPlace_);
}

void BuyPropDialog::OnVideo(const std::string& result) {
  // Cleared for every answer, so after a failed video both gold and another video can be tried.
  waitingVideo_ = false;
  // The level may have ended while the video ran; the offer is then settled, and no quota is used
  // and no callback runs.
  if (done_) return;
  if (result != "succ") {
    if (parts_.btnAdv) parts_.btnAdv->SetInteractable(true);
    if (parts_.closeBtn) parts_.closeBtn->SetInteractable(true);
    return;
  }
  done_ = true;
  Service<play::GiftPort>().AddAdBuyPropCount(kPropId_, 1);
  // The quota is used up only after a success. The bag is not touched here; the callback below
  // tells the caller that the video was earned.
  data::PlayerManager::Instance().ConsumePropAdCount(kPropId_, 1);
  if (func_callback_adv) func_callback_adv();
  DispatcherMgr::Emit("GamePause", false, kSource);
  CloseDialog();
}

void BuyPropDialog::ClickClose(shell::MButton*) {
  // Shares its flag with the purchases, so a close click after one of them neither closes again
  // nor runs the close callback.
  if (std::exchange(done_, true)) return;
  if (parts_.closeBtn) parts_.closeBtn->SetInteractable(false);
  if (isPauseGame_) DispatcherMgr::Emit("GamePause", false, kSource);
  CloseDialog();
  Service<play::GiftPort>().TryAutoPopGift(play::GiftTriggerPosition::CloseGetPropDialog, nullptr);
  if (func_callback_close) func_callback_close(false);
}

}  // namespace economy
