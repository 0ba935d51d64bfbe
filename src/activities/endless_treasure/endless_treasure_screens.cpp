#include "activities/endless_treasure/endless_treasure_screens.h"

#include "activities/endless_treasure/endless_treasure_manager.h"
#include "data/ports/analytics_port.h"
#include "data/prop_id.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"
#include "screens/ports/home_entrances.h"
#include "shell/ports/store_port.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

namespace activities {
namespace {

constexpr const char* kCard = "Prefabs/UI/EndlessTreasure/EndlessTreasureItem";
// "The store is not available."
constexpr const char* kNoStoreTip = "Language349";

EndlessTreasureManager& Mgr() { return EndlessTreasureManager::Instance(); }
data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

}  // namespace

void EndlessTreasureItem::OnCreated() {
  if (parts_.buy) parts_.buy->onClick.AddListener(this, &EndlessTreasureItem::OnBuyButtonClick);
  if (parts_.boxButton) parts_.boxButton->onClick.AddListener(this, &EndlessTreasureItem::OnBoxButtonClick);
}

void EndlessTreasureItem::SetEndlessTreasureInfo(bool isLock, const EndlessTreasureInfo* info) {
  info_ = info;
  const bool isBox = info && info->IsBox == 1;
  if (parts_.box) parts_.box->SetActive(isBox);
  if (parts_.rewards) {
    parts_.rewards->SetActive(!isBox);
    std::string listed;
    if (info)
      for (const auto& [id, count] : info->Rewards) {
        const bool minutes = id == static_cast<int>(data::PropID::EnergyTime);
        listed += (listed.empty() ? "" : "  ") + (minutes ? std::to_string(count) + "m" : "x" + std::to_string(count));
      }
    if (auto* text = parts_.rewards->GetComponent<engine::Text>()) text->SetText(listed);
  }
  if (parts_.price && info) {
    if (info->StoreId < 0)
      parts_.price->SetText("Free");
    else
      parts_.price->SetText(engine::Service<shell::StorePort>().GetPrice(info->StoreId));
  }
  RefreshLockUI(isLock, true);
}

void EndlessTreasureItem::RefreshLockUI(bool isLock, bool isInit) {
  isLock_ = isLock;
  if (parts_.lockBg) parts_.lockBg->SetActive(isLock);
  if (parts_.unlockBg) parts_.unlockBg->SetActive(!isLock);
  if (!parts_.lockFigure) return;
  if (isInit) return parts_.lockFigure->SetActive(isLock);
  engine::SceneObject* figure = parts_.lockFigure.Get();
  engine::tween::Scale(figure, 0.f, 0.3).SetTarget(this).OnComplete([figure] { figure->SetActive(false); });
}

void EndlessTreasureItem::OnBuyButtonClick(shell::MButton* /*button*/) {
  if (!info_) return;
  if (isLock_) return shell::ShowTipView("Language376");
  if (info_->StoreId >= 0 && engine::Service<shell::StorePort>().GetPrice(info_->StoreId).empty()) {
    // Not in the catalogue, or no store: nothing is sold.
    return shell::ShowTipView(kNoStoreTip);
  }
  shell::SceneMgr::OpenWaiting(30, 0);
  Log().Endless_Treasure_Commodity_Click();
  if (info_->StoreId < 0) {
    if (Mgr().UnlockFree(*info_)) Log().Endless_Treasure_Reward(true);
    return shell::SceneMgr::CloseWaiting();
  }
  if (Mgr().Buy(*info_)) return Log().Endless_Treasure_Commodity_Buy();
  shell::SceneMgr::CloseWaiting();
  shell::ShowTipView(kNoStoreTip);
}

void EndlessTreasureItem::OnBoxButtonClick(shell::MButton* /*button*/) {
  if (info_ && parts_.rewards) parts_.rewards->SetActive(!parts_.rewards->ActiveSelf());
}

EndlessTreasureDialog* EndlessTreasureDialog::Create() {
  return shell::SceneMgr::AddNode<EndlessTreasureDialog>(kPath, shell::LayerEnum::Popup);
}

EndlessTreasureItem* EndlessTreasureDialog::MakeCard(const EndlessTreasureInfo* info, std::size_t place, bool isLock) {
  if (!info || !parts_.itemsParent || place >= parts_.places.size()) return nullptr;
  engine::SceneObject* node = engine::Service<engine::Resources>().Instantiate(kCard, parts_.itemsParent.Get());
  auto* card = node ? node->GetComponent<EndlessTreasureItem>() : nullptr;
  if (!card) return nullptr;
  node->GetTransform().SetLocalPosition(parts_.places[place]);
  card->SetEndlessTreasureInfo(isLock, info);
  return card;
}

void EndlessTreasureDialog::OnCreated() {
  DialogBase::OnCreated();
  if (parts_.close) parts_.close->onClick.AddListener(this, [this] {
    if (!std::exchange(closing_, true)) _Close();
  });
  foundation::DispatcherMgr::On(EndlessTreasureManager::kUnlockedEvent, this,
                                &EndlessTreasureDialog::OnUnlockEndlessTreasure);
  currentStep_ = Mgr().CurrentUnlockStep() + 1;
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
  for (const int timer : {moveTimer_, createTimer_})
    if (timer) timers.CancelAlert(timer);
  foundation::DispatcherMgr::OffAll(this);
  DialogBase::OnDestroyed();
}

void EndlessTreasureDialog::OnUnlockEndlessTreasure(int rowId) {
  currentStep_ = Mgr().CurrentUnlockStep() + 1;
  moveTimer_ = foundation::TimeManager::Instance().SetupAlert(0.2f, this, [this, rowId] {
    moveTimer_ = 0;
    MoveUp(rowId);
  });
}

void EndlessTreasureDialog::MoveUp(int rowId) {
  std::size_t taken = 0;
  while (taken < items_.size() && !(items_[taken] && items_[taken]->Info() && items_[taken]->Info()->Id == rowId)) ++taken;
  if (taken == items_.size()) return;
  for (std::size_t i = taken + 1; i < items_.size(); ++i) {
    engine::SceneObject* node = &items_[i]->Object();
    const glm::vec3 to = parts_.places[i - 1];
    engine::tween::LocalMove(node, to, kItemMoveTime)
        .SetDelay(kItemMoveTime * static_cast<float>(i - taken - 1) + kItemDestroyTime)
        .SetTarget(this);
  }
  engine::SceneObject* gone = &items_[taken]->Object();
  engine::tween::Scale(gone, 0.f, kItemDestroyTime).SetTarget(this).OnComplete([this, gone] { Owner().Destroy(gone); });
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(taken));
  if (taken < items_.size() && items_[taken]) items_[taken]->RefreshLockUI(false, false);
  createTimer_ = foundation::TimeManager::Instance().SetupAlert(
      kItemDestroyTime + kItemMoveTime * (kShowCount - 1), this, [this] {
        createTimer_ = 0;
        const int step = Mgr().CurrentUnlockStep() + kShowCount;
        if (EndlessTreasureItem* card = MakeCard(Mgr().GetEndlessTreasureInfoWithStep(step), items_.size(), true))
          items_.emplace_back(card);
      });
}

void EndlessTreasureEntrance::OnCreated() {
  if (button_) button_->onClick.AddListener(this, &EndlessTreasureEntrance::OnClickButton);
}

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

void EndlessTreasureEntrance::AutoEjectGuide() {
  if (!Mgr().IsAutoEject()) return;
  screens::HomeVisit::PushBack(+[] {
    Mgr().AutoEject();
    EndlessTreasureDialog::Create();
  });
}

}  // namespace activities
