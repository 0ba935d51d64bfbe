/*
 * Runs the console's two gift editors: one changes the conditions under which gifts pop up, the
 * other lists the gifts of the current stall and can buy or show them. Each scroll fills its list
 * with a routine that adds one row per frame. To rebuild, it stops that routine, destroys the rows
 * and starts a new one, in this order, so that two fills never run into the same list.
 */
#include "console/gm_gift_editors.h"

#include "console/gm_controller.h"
#include "console/gm_gift_pop_condition_getters.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "shell/ui/scene_mgr.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace console {
namespace {

constexpr float kBuyWaitSeconds = 30;

void DestroyChildren(const engine::Handle<engine::SceneObject>& content) {
  if (!content) return;
  // The rows are gathered first, because destroying a child while walking the list of children
  // could change that list underneath the loop.
  std::vector<engine::SceneObject*> rows;
  for (const auto& child : content->Children()) rows.push_back(child.get());
  for (engine::SceneObject* row : rows) engine::Engine::Current().Destroy(row);
}

}  // namespace

void GMGiftPopConditionItem::InitData(const std::string& key, const std::string& value,
                                      std::function<void(const std::string&, const std::string&)> changeAction) {
  // GMLabelRow reports a third value, a bool, which is dropped here to fit the two-argument
  // action.
  GMLabelRow::InitData(key, value,
                       [changeAction = std::move(changeAction)](const std::string& k, const std::string& v, bool) {
                         // Calling an empty std::function would throw.
                         if (changeAction) changeAction(k, v);
                       });
}

void GMGiftPopConditionScroll::OnStarted() {
  if (_allChangeButton) _allChangeButton->onClick.AddListener(this, &GMGiftPopConditionScroll::OnAllChangeButtonClick);
  if (_refreshDailyButton)
    _refreshDailyButton->onClick.AddListener(this, &GMGiftPopConditionScroll::OnClickRefreshDailyDataButton);
  creating_ = StartRoutine(CreateItems());
}

engine::Routine GMGiftPopConditionScroll::CreateItems() {
  for (const auto& [name, value] : GMGiftPopConditionGetters::GetLabels()) {
    // Checked again for every row, since the content may have gone during the wait for the next
    // frame.
    if (!item || !_content) co_return;
    if (GMGiftPopConditionItem* row = item(*_content)) {
      row->InitData(name, value, [this](const std::string& key, const std::string& text) { SetUserLabel(key, text); });
      if (row->_root) row->_root->SetActive(true);
      // The stored action holds a handle and not the bare pointer, so it does nothing once its row
      // has been destroyed.
      const engine::Handle<GMGiftPopConditionItem> handle(row);
      _changepopConditionAction.emplace_back([handle] {
        if (handle) handle->OnAllChangeClick();
      });
    }
    co_await engine::NextFrame{};
  }
}

void GMGiftPopConditionScroll::SetUserLabel(const std::string& key, const std::string& value) {
  GMGiftPopConditionGetters::SetPopCondition(key, value);
}

void GMGiftPopConditionScroll::OnAllChangeButtonClick(shell::MButton*) {
  // Covers the rows created so far; while the list is still filling, later rows are not yet
  // included.
  for (const auto& action : _changepopConditionAction) action();
}

void GMGiftPopConditionScroll::OnClickRefreshDailyDataButton(shell::MButton*) {
  // The reset comes before the rebuild, so the new rows read the values after it.
  store::GiftManager::Instance().ResetDailyPopConditionData(true);
  DestroyAllItem();
  creating_ = StartRoutine(CreateItems());
}

void GMGiftPopConditionScroll::DestroyAllItem() {
  // Stopped first, or the routine would go on adding rows to the emptied list. The actions are
  // cleared along with the rows they belong to.
  StopRoutine(creating_);
  _changepopConditionAction.clear();
  DestroyChildren(_content);
}

void GMGiftRewardItem::Init(int propId, int value) {
  if (Cell) Cell->Init(propId, value);
}

void GMGiftItem::OnStarted() {
  if (_buyButton) _buyButton->onClick.AddListener(this, &GMGiftItem::OnClickBuyButton);
  if (_showDialogButton) _showDialogButton->onClick.AddListener(this, &GMGiftItem::OnClickShowDialogButton);
}

void GMGiftItem::Init(const store::GiftData& data) {
  // Kept even when the check below ends the setup, which is why the buy button tests Config again.
  _data = data;
  if (!data.Config || !data.Config->gift) return;
  const store::Gift& gift = data.GiftRow();
  if (_name) _name->SetText("Name：" + gift.Name);
  if (_productId) _productId->SetText("ProductId：" + data.Config->stores.GoogleProductId);
  if (_giftId) _giftId->SetText(foundation::Format("GiftId：{0}", gift.Id));
  if (_storeid) _storeid->SetText(foundation::Format("StoreId：{0}", gift.StoreId));
  if (_priceTex) _priceTex->SetText(data.Config->Price);
  const auto rows = store::ParseItems(gift.Items, gift.StoreId);
  for (std::size_t cell = 0; cell < _rewardItems.size(); ++cell) {
    // The cells are fixed and the rewards fill them from the front: with four cells and two
    // rewards, cells 0 and 1 show and 2 and 3 are hidden. Rewards beyond the last cell are not
    // shown.
    GMGiftRewardItem& reward = _rewardItems[cell];
    if (reward.Root) reward.Root->SetActive(cell < rows.size());
    if (cell < rows.size()) reward.Init(rows[cell].first, rows[cell].second);
  }
}

void GMGiftItem::OnClickBuyButton(shell::MButton*) {
  if (!_data.Config) return;
  shell::SceneMgr::OpenWaiting(kBuyWaitSeconds, 0);
  if (store::IAPManager::Instance().Buy(*_data.Config)) shell::SceneMgr::CloseWaiting();
}

void GMGiftItem::OnClickShowDialogButton(shell::MButton*) {
  // The result handed to the callback is ignored.
  store::GiftManager::Instance().PopGift(_data, [](bool) {});
}

void GMGiftScroll::OnStarted() {
  if (_modifyGiftStallButton) _modifyGiftStallButton->onClick.AddListener(this, &GMGiftScroll::OnClickModifyGiftStall);
  _stallValueString = std::to_string(store::GiftManager::Instance().GetCurrentStall());
  if (_stallInputField) {
    // Set before the listener is added, so this first text does not reach OnStallEdited; the
    // string already holds the same value.
    _stallInputField->SetText(_stallValueString);
    _stallInputField->onValueChanged.AddListener(this, &GMGiftScroll::OnStallEdited);
  }
  creating_ = StartRoutine(CreateItems());
}

engine::Routine GMGiftScroll::CreateItems() {
  for (const store::GiftData& data : store::GiftManager::Instance().GetAllGiftsByStall()) {
    if (!item || !_content) co_return;
    if (GMGiftItem* row = item(*_content)) {
      // The row is filled before it is made active, so it does not appear with unset texts.
      row->Init(data);
      row->Object().SetActive(true);
    }
    co_await engine::NextFrame{};
  }
}

void GMGiftScroll::OnClickModifyGiftStall(shell::MButton*) {
  // Parsed before the list is touched: a bad input leaves both the rows and the stall as they
  // were.
  const auto stall = foundation::TryParseInt(_stallValueString);
  if (!stall) {
    engine::Log::Error(GMController::kBadInput);
    return;
  }
  DestroyAllItem();
  // The stall must be set before the new routine starts, since CreateItems asks for the gifts of
  // the current stall.
  store::GiftManager::Instance().SetCurrentStall(*stall);
  // Shows the stall the manager reports afterwards and not the typed text, so the field agrees
  // with the list.
  if (_stallInputField) _stallInputField->SetText(std::to_string(store::GiftManager::Instance().GetCurrentStall()));
  creating_ = StartRoutine(CreateItems());
}

void GMGiftScroll::DestroyAllItem() {
  // As in the other scroll, the fill is stopped before its rows are destroyed.
  StopRoutine(creating_);
  DestroyChildren(_content);
}

}  // namespace console
