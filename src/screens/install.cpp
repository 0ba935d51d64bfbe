#include "screens/install.h"

#include "screens/home/simple_home.h"
#include "screens/levelend/level_end_templates.h"

namespace screens {

void Install() {
  SimpleHome::RegisterTemplate();
  RegisterLevelEndTemplates();
}

}  // namespace screens
