/*
 * Shows the chain as a row of cards, with a dialog that moves them and a home entrance that opens
 * it. A press on the front card goes to the manager, whose unlock event blocks all cards. Once the
 * rewards are closed, a second event starts the timers: the taken card hides, the others move up
 * one place, and a new locked card fills the end before taking is allowed again. Widgets, cards
 * and nodes are held through handles that are tested before use, since a part may be unset or
 * destroyed before a timer fires.
 */
#include "activities/endless_treasure/endless_treasure_screens.h"

#include <algorithm>

#include "activities/endless_treasure/endless_treasure_manager.h"
#include "data/ports/analytics_port.h"
#include "data/prop_id.h"
#include "economy/rewards/rewards_tip.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "screens/ports/home_entrances.h"
#include "shell/language/language_extend.h"
#include "shell/ports/store_port.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace activities {
namespace {

constexpr const char* kCard = "Prefabs/UI/EndlessTreasure/EndlessTreasureItem";
constexpr const char* kRewardsTip = "EndlessTreasureRewardsTip";
// "The store is not available."
constexpr const char* kNoStoreTip = "Language349";

EndlessTreasureManager& Mgr() { return EndlessTreasureManager::Instance(); }
data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

}  // namespace

void EndlessRewardItem::Init(int pType, int va) {
  if (_icon)
    _icon->SetSprite(
        engine::Service<engine::Resources>().Load<engine::Sprite>(foundation::Format("Sprites/Icon/prop{0}", pType)));
  if (_valueTex)
    _valueTex->SetText(foundation::Format(pType == static_cast<int>(data::PropID::EnergyTime) ? "{0}m" : "x{0}", va));
}

void EndlessTreasureItem::OnCreated() {
  if (parts_.buy) parts_.buy->onClick.AddListener(this, &EndlessTreasureItem::OnBuyButtonClick);
  if (parts_.boxButton) parts_.boxButton->onClick.AddListener(this, &EndlessTreasureItem::OnBoxButtonClick);
}

void EndlessTreasureItem::SetEndlessTreasureInfo(bool isLock, const EndlessTreasureInfo* info) {
  info_ = info;
  const bool isBox = info && info->IsBox == 1;
  if (parts_.box) parts_.box->SetActive(isBox);
  if (parts_.rewards) parts_.rewards->SetActive(!isBox);
  // A box keeps its contents hidden on the card; OnBoxButtonClick lists them in a tip instead.
  if (!isBox) FillRewards();
  if (parts_.price && info) {
    if (info->StoreId < 0)
      shell::LanguageExtend::SetLKey(parts_.price.Get(), kFreeKey);
    else
      parts_.price->SetText(engine::Service<shell::StorePort>().GetPrice(info->StoreId));
  }
  // Passing isInit sets the lock at once, so a card that starts unlocked does not play the opening
  // animation.
  RefreshLockUI(isLock, true);
}

void EndlessTreasureItem::FillRewards() {
  for (const auto& cell : cells_)
    if (cell) Owner().Destroy(&cell->Object());
  cells_.clear();
  if (!info_ || !parts_.rewards || info_->Rewards.empty()) return;
  // In one row, made smaller when the card cannot hold them side by side.
  const float count = static_cast<float>(info_->Rewards.size());
  const float room = parts_.rewards->Rect() ? parts_.rewards->Rect()->SizeDelta().x : EndlessRewardItem::kWidth;
  // With room for 200 and three rewards, the cells need 240 and shrink to 0.83, about 67 apart,
  // with centres at -67, 0 and 67. Two rewards need 160, keep full size and sit at -40 and 40.
  const float scale = std::min(1.f, room / (count * EndlessRewardItem::kWidth));
  float x = -(count - 1) * EndlessRewardItem::kWidth * scale / 2;
  int index = 0;
  for (const auto& [id, amount] : info_->Rewards) {
    EndlessRewardItem* cell = EndlessRewardItem::Build(
        parts_.rewards.Get(), "Reward" + std::to_string(index++),
        {x, 0, EndlessRewardItem::kWidth, EndlessRewardItem::kHeight});
    shell::TransformExtend::SetScale(cell->Object(), scale);
    cell->Init(id, amount);
    cells_.emplace_back(cell);
    x += EndlessRewardItem::kWidth * scale;
  }
}

// A lock is shown or hidden directly at creation and whenever the card is locked. Just the change
// from locked to unlocked on a live card plays "Unlock", and the figure is hidden when that ends.
// A lock already hidden is left alone.
void EndlessTreasureItem::RefreshLockUI(bool isLock, bool isInit) {
  isLock_ = isLock;
  if (parts_.lockBg) parts_.lockBg->SetActive(isLock);
  if (parts_.unlockBg) parts_.unlockBg->SetActive(!isLock);
  if (parts_.boxFigure) parts_.boxFigure->SetAnimation(0, isLock ? "idle" : "tips", true);
  engine::SkeletonFigure* lock = parts_.lockFigure.Get();
  if (!lock) return;
  if (isInit || isLock) return lock->Object().SetActive(isLock);
  if (!lock->Object().ActiveSelf()) return;
  // The card may be destroyed before the animation ends, so the callback keeps a handle and tests
  // it.
  const engine::Handle<engine::SkeletonFigure> figure = lock;
  lock->SetAnimation(0, "Unlock", false, [figure] {
    if (figure) figure->Object().SetActive(false);
  });
}

void EndlessTreasureItem::DoMove(glm::vec3 targetLocalPosition, float moveTime, float delayTime) {
  engine::tween::LocalMove(&Object(), targetLocalPosition, moveTime).SetDelay(delayTime).SetTarget(this);
}

void EndlessTreasureItem::DoCreate() {
  if (parts_.animator) parts_.animator->Play("Show");
}

void EndlessTreasureItem::DoDestroy(float moveTime) {
  if (parts_.animator) parts_.animator->Play("Hide");
  const engine::Handle<engine::SceneObject> node = &Object();
  // The node outlives the call by `moveTime` so that "Hide" can be seen. The handle is tested
  // because the dialog may have taken the node down first.
  foundation::TimeManager::Instance().SetupAlert(moveTime, this, [node] {
    if (node) node->Owner().Destroy(node.Get());
  });
}

void EndlessTreasureItem::OnBuyButtonClick(shell::MButton* /*button*/) {
  if (!info_) return;
  // A locked card explains itself with a tip, while a front card waiting for the others to move
  // ignores the press silently.
  if (isLock_) return shell::ShowTipView("Language376");
  if (!takeable_) return;
  if (info_->StoreId >= 0 && engine::Service<shell::StorePort>().GetPrice(info_->StoreId).empty()) {
    // Not in the catalogue, or no store: nothing is sold.
    return shell::ShowTipView(kNoStoreTip);
  }
  // The waiting view goes up before the manager is called. A free step and a refused purchase take
  // it down again here; an accepted purchase returns with it still up.
  shell::SceneMgr::OpenWaiting(30, 0);
  Log().Endless_Treasure_Commodity_Click();
  if (info_->StoreId < 0) {
    // The reward is logged just when the step was really taken; UnlockFree refuses a row that is
    // not at the front.
    if (Mgr().UnlockFree(*info_)) Log().Endless_Treasure_Reward(true);
    return shell::SceneMgr::CloseWaiting();
  }
  if (Mgr().Buy(*info_)) return Log().Endless_Treasure_Commodity_Buy();
  shell::SceneMgr::CloseWaiting();
  shell::ShowTipView(kNoStoreTip);
}

void EndlessTreasureItem::OnBoxButtonClick(shell::MButton* /*button*/) {
  if (!info_ || !parts_.boxButton) return;
  if (auto* tip = shell::SceneMgr::AddNode<economy::RewardsTip>(kRewardsTip, shell::LayerEnum::Tip))
    tip->SetRewards(parts_.boxButton->Object(), info_->Rewards);
}

EndlessTreasureDialog* EndlessTreasureDialog::Create() {
  return shell::SceneMgr::AddNode<EndlessTreasureDialog>(kPath, shell::LayerEnum::Popup);
}

// Returns null when the step has no row or the row of places is full, so callers add a card just
// on success.
EndlessTreasureItem* EndlessTreasureDialog::MakeCard(const EndlessTreasureInfo* info, std::size_t place, bool isLock) {
  if (!info || !parts_.itemsParent || place >= parts_.places.size()) return nullptr;
  engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(kCard, parts_.itemsParent.Get());
  auto* card = node ? node->GetComponent<EndlessTreasureItem>() : nullptr;
  if (!card) return nullptr;
  node->GetTransform().SetLocalPosition(parts_.places[place]);
  card->SetEndlessTreasureInfo(isLock, info);
  return card;
}

// Read back from the picture shown, so there is no separate state to keep in step. Without a
// background it answers 1, the resting one.
int EndlessTreasureDialog::BackgroundIndex() const {
  return parts_.background && parts_.background->GetSprite() == parts_.bgSprites[0] ? 0 : 1;
}

void EndlessTreasureDialog::SetBackground(int index) {
  if (parts_.background) parts_.background->SetSprite(parts_.bgSprites[static_cast<std::size_t>(index)]);
}

void EndlessTreasureDialog::OnCreated() {
  DialogBase::OnCreated();
  if (parts_.close) parts_.close->onClick.AddListener(this, [this] {
    // The flag lets a single close through, whether the button or the end of the countdown comes
    // first.
    if (!std::exchange(closing_, true)) _Close();
  });
  foundation::DispatcherMgr::On(EndlessTreasureManager::kUnlockedEvent, this,
                                &EndlessTreasureDialog::OnUnlockEndlessTreasure);
  foundation::DispatcherMgr::On(EndlessTreasureManager::kRewardsClosedEvent, this,
                                &EndlessTreasureDialog::OnRewardsClosed);
  SetBackground(1);
  currentStep_ = Mgr().CurrentUnlockStep() + 1;
  // With step 4 taken last, the cards show steps 5 to 10 and just step 5 is unlocked. A step
  // without a row is skipped, and the row is then shorter.
  for (int i = 0; i < kShowCount; ++i)
    if (EndlessTreasureItem* card = MakeCard(Mgr().GetEndlessTreasureInfoWithStep(currentStep_ + i),
                                             static_cast<std::size_t>(i), i != 0))
      items_.emplace_back(card);
  countdown_.Reset(Mgr().GetRemainingTime());
  WriteRoadCountdown(parts_.time.Get(), static_cast<int>(countdown_.Left()));
  Log().Endless_Treasure_Open();
}

void EndlessTreasureDialog::OnStarted() { _Open(); }

void EndlessTreasureDialog::OnFrame() {
  // Unscaled time keeps the countdown running when the game's time scale is slowed or stopped.
  if (closing_ || !countdown_.Advance(Owner().Time().unscaledDeltaTime)) return;
  WriteRoadCountdown(parts_.time.Get(), static_cast<int>(countdown_.Left()));
  // Hidden on its layer it would hold the home queue: it closes.
  if (countdown_.Left() <= 0 && !std::exchange(closing_, true)) Close();
}

void EndlessTreasureDialog::OnClose() {
  foundation::DispatcherMgr::Emit("Popup_Closed");
  DialogBase::OnClose();
}

void EndlessTreasureDialog::OnDestroyed() {
  auto& timers = foundation::TimeManager::Instance();
  // The timer callbacks capture this dialog, so pending ones must go before it does. Each callback
  // sets its own id back to 0 when it fires, which is why 0 means nothing to cancel.
  for (const int timer : {moveTimer_, createTimer_, backgroundTimer_})
    if (timer) timers.CancelAlert(timer);
  if (parts_.time) engine::tween::Kill(&parts_.time->Object());
  foundation::DispatcherMgr::OffAll(this);
  DialogBase::OnDestroyed();
}

void EndlessTreasureDialog::OnUnlockEndlessTreasure(int /*rowId*/) {
  currentStep_ = Mgr().CurrentUnlockStep() + 1;
  // Nothing more is taken until the cards have moved up.
  for (const auto& card : items_)
    if (card) card->SetTakeable(false);
}

// Two timers run from the moment the rewards close: the moves begin after 0.2 seconds and the
// resting background returns after 2. The cards become takeable at about 2.2 seconds, when
// MoveUp's own timer ends.
void EndlessTreasureDialog::OnRewardsClosed(int rowId) {
  SetBackground(0);
  auto& timers = foundation::TimeManager::Instance();
  moveTimer_ = timers.SetupAlert(kMoveDelay, this, [this, rowId] {
    moveTimer_ = 0;
    MoveUp(rowId);
  });
  backgroundTimer_ = timers.SetupAlert(kBackgroundBack, this, [this] {
    backgroundTimer_ = 0;
    SetBackground(1);
  });
}

void EndlessTreasureDialog::MoveUp(int rowId) {
  // Searching from the front matters once the chain loops: a short loop can put the same row on
  // two cards, and the first match is the one taken.
  std::size_t taken = 0;
  while (taken < items_.size() && !(items_[taken] && items_[taken]->Info() && items_[taken]->Info()->Id == rowId)) ++taken;
  // With no such card nothing will move, so the block set on unlocking has to be lifted here.
  if (taken == items_.size()) {
    for (const auto& card : items_)
      if (card) card->SetTakeable(true);
    return;
  }
  // The cards follow one another: with the front card taken, the next starts after 0.5 seconds,
  // the one behind it after 0.8, and the fifth after 1.7.
  for (std::size_t i = taken + 1; i < items_.size(); ++i)
    items_[i]->DoMove(parts_.places[i - 1], kItemMoveTime,
                      kItemMoveTime * static_cast<float>(i - taken - 1) + kItemDestroyTime);
  items_[taken]->DoDestroy(kItemDestroyTime);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(taken));
  // After the erase this index names the card that stood behind the taken one, now the front, and
  // its lock opens with the animation.
  if (taken < items_.size() && items_[taken]) items_[taken]->RefreshLockUI(false, false);
  // 0.5 + 0.3 * 5 = 2 seconds, the moment the last of five moving cards arrives.
  createTimer_ = foundation::TimeManager::Instance().SetupAlert(
      kItemDestroyTime + kItemMoveTime * (kShowCount - 1), this, [this] {
        createTimer_ = 0;
        for (const auto& card : items_)
          if (card) card->SetTakeable(true);
        // After step 5 is taken, the cards left show 6 to 10, and 5 + 6 = 11 is the step to add.
        // The number of cards left is also the index of the free place.
        const int step = Mgr().CurrentUnlockStep() + kShowCount;
        if (EndlessTreasureItem* card = MakeCard(Mgr().GetEndlessTreasureInfoWithStep(step), items_.size(), true)) {
          card->DoCreate();
          items_.emplace_back(card);
        }
      });
}

void EndlessTreasureEntrance::OnCreated() {
  if (button_) button_->onClick.AddListener(this, &EndlessTreasureEntrance::OnClickButton);
}

// The result tells the home screen whether to show the entrance. The time is read after
// IsActivityOpen because that call may have moved the window.
bool EndlessTreasureEntrance::Init() {
  if (!Mgr().IsActivityOpen()) {
    seconds_.Reset(0);
    return false;
  }
  seconds_.Reset(Mgr().GetRemainingTime());
  WriteRoadCountdown(time_.Get(), static_cast<int>(seconds_.Left()));
  return true;
}

void EndlessTreasureEntrance::OnFrame() {
  if (seconds_.Tick(Owner().Time().unscaledDeltaTime, time_.Get())) Object().SetActive(false);
}

void EndlessTreasureEntrance::OnClickButton(shell::MButton* /*button*/) { EndlessTreasureDialog::Create(); }

// Opening is queued, and the flag is set when the queued step runs, not now, so a step that is
// dropped does not use up the window's one automatic opening. SetRewardGroup clears the flag when
// it draws a new group. The unary plus turns the lambda into a plain function pointer, so it can
// capture nothing.
void EndlessTreasureEntrance::AutoEjectGuide() {
  if (!Mgr().IsAutoEject()) return;
  screens::HomeVisit::PushBack(+[] {
    Mgr().AutoEject();
    EndlessTreasureDialog::Create();
  });
}

}  // namespace activities
