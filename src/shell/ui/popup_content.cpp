#include "shell/ui/popup_content.h"

#include "foundation/events/dispatcher_mgr.h"

namespace shell {

void PopupContent::OnClose() {
  foundation::DispatcherMgr::Emit("Popup_Closed");
  LayerContent::OnClose();
}

}  // namespace shell
