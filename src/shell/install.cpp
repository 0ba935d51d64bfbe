#include "shell/install.h"

#include "shell/kit/sprites.h"
#include "shell/ui/common_templates.h"

namespace shell {

void Install() {
  kit::RegisterSprites();
  RegisterCommonTemplates();
}

}  // namespace shell
