/*
 * Shows the selected command and passes its two input texts to GMController. The dialog listens
 * for kOnSelected, which both picks the command to show and refreshes its text after a run. A
 * label change is only noted while the dialog is open; closing it then reloads the game. The
 * closing flag keeps a dialog that is on its way out from being closed twice or handed out as the
 * open one.
 */
#include "console/gm_dialog.h"

#include "console/gm_controller.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"

namespace console {
namespace {

using data::DB;
using foundation::DispatcherMgr;

std::string Line(const char* format, const std::string& value) { return foundation::Format(format, value) + "\n"; }
std::string Line(const char* format, int value) { return Line(format, std::to_string(value)); }

}  // namespace

// Reads the records and the difficulty manager at every call, so the text shows the values of that
// moment. Current values come before the row's own description, and a missing difficulty row
// leaves its value blank.
std::string DescriptionOf(const GMInfo& info) {
  if (info.gMType == GMType::CostGear)
    return foundation::Format("当前消费档位：{0}", std::to_string(DB::GiftStalls().CurrentStall())) + info.Des;
  if (info.gMType != GMType::DynamicDifficulty) return info.Des;
  const auto& difficulty = puzzle::DynamicDifficultyManager::Instance();
  const puzzle::DifficultyLevel* row = difficulty.DifficultyLevel();
  return Line("当前难度大段位：{0} ", DB::User().DifficultyStage()) +
         Line("当前难度：{0} ", DB::User().DifficultyLevel()) +
         Line("关卡难度：{0}", row ? std::to_string(row->LevelIndex) : std::string()) +
         Line("关卡修正难度：{0}", difficulty.DifficultyLevelFix()) +
         Line("内购关卡修正难度：{0}", difficulty.DifficultyInLevelPurchase()) +
         Line("次日关卡修正难度：{0}", difficulty.DifficultyInLoginFix()) +
         Line("关卡减档修正难度：{0}", difficulty.ReduceNum()) + info.Des;
}

GMDialog* GMDialog::Showing() {
  const auto* dialogs = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup);
  // Only the current content of the layer is looked at: another dialog on top makes the cast give
  // null.
  auto* top = dialogs ? dynamic_cast<GMDialog*>(dialogs->CurrentContent()) : nullptr;
  return top && !top->closing_ ? top : nullptr;
}

GMDialog* GMDialog::Open() {
  // A dialog already closing is not returned by Showing, so a new one is made in that case.
  if (GMDialog* open = Showing()) return open;
  return shell::SceneMgr::AddTopNode<GMDialog>(kPath);
}

void GMDialog::OnCreated() {
  DialogBase::OnCreated();
  // Both listeners are bound to this object, so OnDestroyed has to take off the same two.
  DispatcherMgr::On(GMController::kOnSelected, this, &GMDialog::UpdateViewInfo);
  DispatcherMgr::On(GMController::kOnUserLabelChange, this, &GMDialog::OnUserLabelChange);
}

void GMDialog::OnStarted() { _Open(); }

void GMDialog::OnDestroyed() {
  DispatcherMgr::Off(GMController::kOnSelected, this, &GMDialog::UpdateViewInfo);
  DispatcherMgr::Off(GMController::kOnUserLabelChange, this, &GMDialog::OnUserLabelChange);
  DialogBase::OnDestroyed();
}

void GMDialog::UpdateViewInfo(int type) {
  const GMInfo* info = GMController::Instance().Find(static_cast<GMType>(type));
  // An unknown type keeps the previous selection and texts.
  if (!info) return;
  _gmItemInfo = info;
  // The second input shows only for rows that title it, such as Prop with "Count".
  if (_inputFile) _inputFile->SetActive(!info->InputTitle2.empty());
  if (_title1) _title1->SetText(info->InputTitle1);
  if (_title2) _title2->SetText(info->InputTitle2);
  if (_userLabelScroll) _userLabelScroll->SetActive(info->gMType == GMType::SetUserLabel);
  if (_giftPopConditionScroll) _giftPopConditionScroll->SetActive(info->gMType == GMType::ModifyGiftPopCondition);
  if (_giftScroll) _giftScroll->SetActive(info->gMType == GMType::Gift);
  if (_des) _des->SetText(DescriptionOf(*info));
}

void GMDialog::SetInfo(shell::MButton*) {
  if (!_gmItemInfo) return;
  // A missing input field counts as an empty text.
  GMController::Instance().SetDate(_gmItemInfo->gMType, _input1 ? _input1->GetText() : std::string(),
                                   _input2 ? _input2->GetText() : std::string());
}

void GMDialog::CloseDialog(shell::MButton*) {
  if (closing_) return;
  closing_ = true;
  // Copied to a local so that the callback does not touch the dialog, which may be gone by the
  // time it runs.
  const bool reload = _userLabelChanged;
  _Close([reload] {
    if (reload) data::PlayerManager::Instance().ReloadGame();
  });
}

}  // namespace console
