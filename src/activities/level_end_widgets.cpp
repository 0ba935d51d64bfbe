/*
 * Passes three level-end slots straight to the economy and store functions that fill them;
 * lockClose is moved on because no copy is kept here.
 */
#include "activities/level_end_widgets.h"

#include "economy/adboxes/free_gold.h"
#include "economy/pigbank/pig_bank_widgets.h"
#include "store/gifts/ad_free_banner.h"

namespace activities {

void LevelEndWidgets::ShowPigBank(Slot& slot) { economy::BuildPigItemInVictory(slot); }

void LevelEndWidgets::ShowAdFreeBanner(Slot& slot) { store::ShowAdFreeBanner(slot); }

void LevelEndWidgets::ShowFreeGold(Slot& slot, std::function<void(bool)> lockClose) {
  economy::ShowFreeGold(slot, std::move(lockClose));
}

}  // namespace activities
