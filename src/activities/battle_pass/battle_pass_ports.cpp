// What play, the level-end screens and the store ask of the battle pass.
#include "activities/activities.h"
#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "activities/level_end_widgets.h"
#include "data/config/config_manager.h"
#include "engine/scene_object.h"
#include "shell/widgets/m_button.h"

namespace activities {

void Activities::AddBattlePassKey() { BattlePassManager::Instance().AddKey(); }

// AddKey clears this flag at its start and sets it when the key unlocks a tier, so it is to be
// read after the key was added.
bool Activities::IsBattlePassLevelUp() { return BattlePassController::Instance().IsLevelUp; }

// The stored purchase outlasts the issue's end until a new issue resets it, so the activity has to
// be valid as well.
bool Activities::HasBoughtBattlePass() {
  const BattlePassManager& pass = BattlePassManager::Instance();
  return pass.IsActivityValid() && pass.IsBought();
}

bool Activities::WantsBattlePassBanner() { return BattlePassManager::Instance().ShowBanner(); }

// Reads the config itself and so does not depend on InitData; with the pass switched off or no
// config it gives no level rather than 0.
std::optional<int> Activities::BattlePassUnLockLevel() {
  const data::CommonConst* common = data::ConfigManager::GetConfig<data::CommonConst>();
  if (!common || common->IsBattlePassOpen <= 0) return std::nullopt;
  return common->BattlePassUnLockLevel;
}

void LevelEndWidgets::ShowBattlePassLevelUp(Slot& slot, std::function<void(shell::MButton*)> onClick) {
  BattlepassItemInVictory* title = PlaceBattlePassLevelUp(slot);
  if (!title) return;
  if (shell::MButton* button = title->Button()) {
    // Listeners are keyed by the title, so dropping its earlier ones keeps a repeated call from
    // running a handler twice per press.
    button->onClick.RemoveListeners(title);
    button->onClick.AddListener(title, [onClick = std::move(onClick)](shell::MButton* pressed) { onClick(pressed); });
  }
  title->Show();
}

void LevelEndWidgets::ShowBattlePassBanner(Slot& slot) {
  if (BattlePassActivaceBanner* banner = PlaceBattlePassBanner(slot)) banner->Object().SetActive(true);
}

}  // namespace activities
