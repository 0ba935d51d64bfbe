#include "activities/level_end_widgets.h"

#include "economy/pigbank/pig_bank_widgets.h"

namespace activities {

void LevelEndWidgets::ShowPigBank(Slot& slot) { economy::BuildPigItemInVictory(slot); }

}  // namespace activities
