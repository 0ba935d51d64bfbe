/*
 * Checks F1 on each frame and opens GMDialog when it is down.
 */
#include "console/gm_hot_key.h"

#include "console/gm_dialog.h"
#include "engine/engine.h"

namespace console {

void GMHotKey::OnFrame() {
  if (Owner().GetInput().KeyDown(engine::Key::F1)) GMDialog::Open();
}

}  // namespace console
