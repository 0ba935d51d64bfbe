/*
 * Registers the pig bank's home button as a build and a refresh callback that share one handle.
 * Build fills the slot and stores the component found there; refresh updates it and reports
 * whether the bank is unlocked.
 */
#include "activities/pig_bank_entrance.h"

#include <memory>

#include "economy/pigbank/pig_bank_manager.h"
#include "economy/pigbank/pig_bank_widgets.h"
#include "engine/scene_object.h"
#include "screens/ports/home_entrances.h"

namespace activities {

void RegisterPigBankEntrance() {
  // Both lambdas hold this shared pointer, so the handle outlives the function.
  auto item = std::make_shared<engine::Handle<economy::PigBankItem>>();
  screens::HomeEntrances::Register(screens::HomeSlot::PigBank,
                                   {.build =
                                        [item](engine::SceneObject& slot) {
                                          economy::BuildPigBankItem(slot);
                                          *item = slot.GetComponent<economy::PigBankItem>();
                                        },
                                    .refresh = [item](screens::HomeVisit&) {
                                      const bool shown = economy::PigBankManager::Instance().IsUnlock();
                                      // An empty handle skips only the update, not the visibility
                                      // answer.
                                      if (shown && *item) (*item)->UpdateInfo();
                                      return shown;
                                    }});
}

}  // namespace activities
