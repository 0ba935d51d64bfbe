/*
 * Registers two home-screen entrances, the pig bank and the star chest, each as a pair of
 * callbacks: build fills the slot, refresh updates the widget and answers whether it is shown. The
 * two callbacks of an entrance share one handle, written by build and read by refresh.
 */
#include "activities/savings_entrances.h"

#include <memory>

#include "economy/chest/model_chest_control.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "economy/pigbank/pig_bank_widgets.h"
#include "engine/scene_object.h"
#include "screens/ports/home_entrances.h"

namespace activities {

using screens::HomeEntrances;
using screens::HomeSlot;

void RegisterSavingsEntrances() {
  // Both lambdas copy this shared pointer, so they reach the same handle after the function has
  // returned; a handle captured by value would leave refresh with its own empty one.
  auto item = std::make_shared<engine::Handle<economy::PigBankItem>>();
  HomeEntrances::Register(HomeSlot::PigBank, {.build =
                                                  [item](engine::SceneObject& slot) {
                                                    economy::BuildPigBankItem(slot);
                                                    *item = slot.GetComponent<economy::PigBankItem>();
                                                  },
                                              .refresh = [item](screens::HomeVisit&) {
                                                const bool shown = economy::PigBankManager::Instance().IsUnlock();
                                                // Until build has run the handle is empty, so the
                                                // update is skipped while the answer still follows
                                                // the unlock state.
                                                if (shown && *item) (*item)->UpdateInfo();
                                                return shown;
                                              }});
  auto chest = std::make_shared<engine::Handle<economy::ModelChestControl>>();
  HomeEntrances::Register(HomeSlot::StarChest, {.build =
                                                    [chest](engine::SceneObject& slot) {
                                                      economy::BuildModelChestControl(slot);
                                                      *chest = slot.GetComponent<economy::ModelChestControl>();
                                                    },
                                                .refresh = [chest](screens::HomeVisit&) {
                                                  // The answer here depends on no state: it is true
                                                  // even while the handle is empty.
                                                  if (*chest) (*chest)->Refresh();
                                                  return true;
                                                }});
}

}  // namespace activities
