#include "screens/install.h"

#include "screens/levelend/level_end_templates.h"

namespace screens {

void Install() { RegisterLevelEndTemplates(); }

}  // namespace screens
