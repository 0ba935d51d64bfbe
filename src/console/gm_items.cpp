/*
 * Fills the command list from GMController's rows and reports which command is selected.
 * GMItemsController makes one GMItem per row and ties it to its command through SetInfo. When an
 * item's switch goes on, OnSelected shows its mask and emits kOnSelected with the command's
 * number, which is how the choice leaves the list.
 */
#include "console/gm_items.h"

#include "console/gm_controller.h"
#include "engine/routine.h"
#include "foundation/events/dispatcher_mgr.h"

namespace console {

void GMItem::SetInfo(GMType type) {
  _gMType = type;
  _gmInfo = GMController::Instance().Find(type);
  const auto& rows = GMController::Instance().GameInfo();
  _index = _gmInfo ? static_cast<int>(_gmInfo - rows.data()) : 0;
  // The listener is added before Show, so that a change Show makes to the switch can reach
  // OnSelected and announce Prop as the first selection.
  if (_toggle) _toggle->onValueChanged.AddListener(this, &GMItem::OnSelected);
  Show();
}

void GMItem::Show() {
  if (_title) _title->SetText(_gmInfo ? _gmInfo->Title : std::string());
  if (_toggle) _toggle->SetIsOn(_gMType == GMType::Prop);
}

void GMItem::OnStarted() {
  if (_title) _title->SetText(_gmInfo ? _gmInfo->Title : std::string());
  if (_toggle) _toggle->SetIsOnWithoutNotify(_toggle->IsOn());
}

void GMItem::OnSelected(bool isOn) {
  if (_mask) _mask->SetActive(isOn);
  if (isOn) foundation::DispatcherMgr::Emit(GMController::kOnSelected, static_cast<int>(_gMType));
}

void GMItemsController::CreateItems() {
  if (!item || !scrollContent) return;
  for (const GMInfo& row : GMController::Instance().GameInfo()) {
    GMItem* made = item(*scrollContent);
    if (!made) continue;
    // Joins the group before SetInfo sets the switch, so the group already holds it by then.
    if (made->_toggle && toggleGroup) made->_toggle->JoinGroup(*toggleGroup);
    made->SetInfo(row.gMType);
  }
}

int GMGridController::GetItemCount() { return static_cast<int>(GMController::Instance().GameInfo().size()); }

engine::Routine GMGridController::OnItemShown(engine::SceneObject*, int) { co_await engine::NextFrame{}; }

void GMGridController::OnCreated() {
  if (_gridView) _gridView->SetController(this);
}

void GMGridController::OnActivated() {
  if (_gridView) _gridView->ReloadContent(false);
}

void GMGridController::OnDestroyed() {
  if (_gridView) _gridView->SetController(nullptr);
}

}  // namespace console
