/*
 * Sells the battle pass and runs its small views: the reward tip, the buy box, the victory banner
 * and the store item. The buy box and the banner both go through Purchase, which opens the waiting
 * dialog and hands the catalogue entry to the store. Its result only says whether the store took
 * the request. A completed purchase is heard through the "BuySuccessCallBack" event, which
 * OnPassBought narrows to the pass.
 */
#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "activities/common/kept_on_screen.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/prop_id.h"
#include "data/records/battle_pass.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "shell/language/language_extend.h"
#include "shell/ports/store_port.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"
#include "shell/widgets/transform_extend.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace activities {

using Manager = BattlePassManager;
using Controller = BattlePassController;

namespace {

constexpr float kWaitSeconds = 30;

// The pass's first direct purchase and its catalogue entry; null without one.
const store::StoreInfo* PassStoreInfo() {
  // Only the first purchase of this type is used, and the list is tested for emptiness before
  // front() is read.
  const auto purchases =
      engine::Service<store::DirectPurchaseRef>().GetDirectPurchasesByType(store::PurchaseType::BattleToken);
  return purchases.empty() ? nullptr : store::StoresMgr::Catalogue()[purchases.front()->StoreId];
}

data::AnalyticsPort& Analytics() { return engine::Service<data::AnalyticsPort>(); }

// Starts the purchase behind the waiting dialog, which closes again when the store refuses. An empty place sends no
// analytics.
bool Purchase(const store::StoreInfo* info, const std::string& place) {
  store::IAPManager& iap = store::IAPManager::Instance();
  // Tested before the dialog opens, so an early refusal leaves nothing on screen and counts no
  // click.
  if (!iap.IsInitialized() || !info) return false;
  shell::SceneMgr::OpenWaiting(kWaitSeconds, 0);
  if (!place.empty()) Analytics().Trovix_Pass_Click(data::DB::BattlePass().OpenTime(), place);
  // The click is reported before this call and the buy after it, so a refused purchase counts as a
  // click without a buy. On success the waiting dialog is left open here.
  if (!iap.Buy(*info)) {
    shell::SceneMgr::CloseWaiting();
    return false;
  }
  if (!place.empty()) Analytics().Trovix_Pass_Buy(data::DB::BattlePass().OpenTime(), place);
  return true;
}

}  // namespace

// The listener stays until it is taken off under `owner`, so an owner that the callback captures
// must call OffAll before it goes, as the banner does. The callback runs at each purchase of the
// pass, not just the first.
void OnPassBought(const void* owner, std::function<void()> bought) {
  foundation::DispatcherMgr::On(
      "BuySuccessCallBack", owner, [bought = std::move(bought)](const store::StoreInfo& info) {
        // The event also reports purchases without a direct purchase, so the pointer is tested
        // before its Id is read.
        if (info.directPurchase &&
            engine::Service<store::DirectPurchaseRef>().IsBattleDirectPurchase(info.directPurchase->Id))
          bought();
      });
}

bool BuyBattlePass(const std::string& place) { return Purchase(PassStoreInfo(), place); }

// The tip bubble.

BattlePassActivityRewardTip* BattlePassActivityRewardTip::Open() {
  return shell::SceneMgr::AddNode<BattlePassActivityRewardTip>(Controller::BattlePassActivityRewardTipPath,
                                                               shell::LayerEnum::Tip);
}

void BattlePassActivityRewardTip::OnCreated() {
  DialogBase::OnCreated();
  if (template_) template_->SetActive(false);
}

void BattlePassActivityRewardTip::PlaceBelow(const engine::SceneObject& target) {
  if (!bubble_) return;
  // The bubble goes 50 units below the target in world space first, because the clamping below
  // starts from the local position that this gives. Without both rectangles it keeps the unclamped
  // place.
  glm::vec3 at = target.GetTransform().WorldPosition();
  at.y -= 50;
  bubble_->GetTransform().SetWorldPosition(at);
  // Kept on the screen.
  const engine::RectTransform* screen = Object().Rect();
  const engine::RectTransform* bubble = bubble_->Rect();
  if (!screen || !bubble) return;
  shell::TransformExtend::SetLocPos(
      bubble_.Get(), KeptOnScreen(glm::vec2(bubble_->GetTransform().LocalPosition()), screen->Size(), bubble->Size()));
}

void BattlePassActivityRewardTip::ShowWord(const engine::SceneObject& target, const std::string& key) {
  key_ = key;
  if (word_) word_->SetActive(true);
  shell::LanguageExtend::SetLKey(wordText_.Get(), key);
  PlaceBelow(target);
}

// Builds one item per map entry, so two ids give two items, each with its own count. The bubble is
// placed even when the map is empty.
void BattlePassActivityRewardTip::ShowReward(const engine::SceneObject& target, const data::IntMap& rewards) {
  if (word_) word_->SetActive(false);
  if (rewards_ && template_)
    for (const auto& [id, count] : rewards) {
      BuildPassRewardItem(*rewards_)->SetInfo(id, count);
    }
  PlaceBelow(target);
}

// The buy box.

void BuyBattlePassBox::OnCreated() {
  DialogBase::OnCreated();
  if (buy_) buy_->onClick.AddListener(this, [this] { Buy(); });
}

void BuyBattlePassBox::OnStarted() {
  const store::StoreInfo* info = PassStoreInfo();
  // Without a pass to sell, the box closes before it is filled or opened.
  if (!info) return Close();
  // Keeps the id rather than the entry, so Buy looks the entry up again when the button is
  // pressed.
  storeId_ = info->Id();
  if (price_) price_->SetText(info->Price);
  _Open();
}

void BuyBattlePassBox::Buy() {
  // A refusal leaves the box open for another try. The empty place keeps this box out of the
  // analytics.
  if (Purchase(store::StoresMgr::Catalogue()[storeId_], "")) _Close();
}

// The victory banner and title.

void BattlePassActivaceBanner::OnCreated() {
  // After a purchase the banner's visibility follows the manager's answer, so it hides once the
  // pass is no longer on offer.
  OnPassBought(this, [this] { Object().SetActive(Manager::Instance().IsAvailableForPurchase()); });
}

// Removes the purchase listener, whose callback holds `this`.
void BattlePassActivaceBanner::OnDestroyed() { foundation::DispatcherMgr::OffAll(this); }

void BattlePassActivaceBannerInfo::OnCreated() {
  if (buy_) buy_->onClick.AddListener(this, [this] { ActivaceBattlePass(); });
  // The price is shown at once and again when the store finishes starting, since the entry may not
  // be ready at first.
  events_.Subscribe<shell::IAPInitFinishedEvent>(this, [this] { ShowPrice(); });
  ShowPrice();
}

void BattlePassActivaceBannerInfo::ShowPrice() {
  const store::StoreInfo* info = PassStoreInfo();
  // Without an entry the caption is emptied, so no earlier price stays on the button.
  if (engine::Text* caption = buy_ ? buy_->Object().GetComponentInChildren<engine::Text>(true) : nullptr)
    caption->SetText(info ? info->Price : std::string());
}

void BattlePassActivaceBannerInfo::ActivaceBattlePass() { BuyBattlePass("Banner"); }

void BattlepassItemInVictory::Show() {
  Object().SetActive(true);
  if (figure_) figure_->SetAnimation(0, "levelup", true);
}

// The store's pass item.

void BattlePassStoreItem::OnFrame() {
  // Checked every frame while the item is visible. Once the activity has closed, the item hides
  // itself, and the first test then ends later calls early.
  if (!Object().ActiveInTree() || Manager::Instance().IsActivityOpen()) return;
  engine::SceneObject* parent = Object().Parent();
  Object().SetActive(false);
  if (!parent) return;
  // The parent is hidden as well, and the layout above it is rebuilt so that the remaining entries
  // close the gap.
  parent->SetActive(false);
  if (engine::SceneObject* layout = parent->Parent()) engine::RebuildLayout(*layout);
}

}  // namespace activities
