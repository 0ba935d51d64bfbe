#include "activities/install.h"

#include <memory>

#include "activities/activities.h"
#include "activities/level_end_widgets.h"
#include "activities/savings_entrances.h"
#include "engine/services.h"

namespace activities {

void Install() {
  engine::Provide<play::ActivitiesPort>(std::make_unique<Activities>());
  engine::Provide<screens::LevelEndWidgetsPort>(std::make_unique<LevelEndWidgets>());
  RegisterSavingsEntrances();
}

}  // namespace activities
