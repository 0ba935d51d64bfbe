/*
 * Gives a pop-up a dimming backdrop at creation and emits "Popup_Closed" ahead of the base class's
 * closing.
 */
#include "shell/ui/popup_content.h"

#include "engine/ui/raw_image.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/ui/dialog_base.h"

namespace shell {

void PopupContent::OnCreated() {
  LayerContent::OnCreated();
  // Any graphic already on the node counts as its backdrop.
  if (Object().GetComponent<engine::Graphic>()) return;
  Object().AddComponent<engine::RawImage>()->SetColor(engine::Color::Black().WithAlpha(DialogBase::kDefaultMaskAlpha));
}

void PopupContent::OnClose() {
  foundation::DispatcherMgr::Emit("Popup_Closed");
  LayerContent::OnClose();
}

}  // namespace shell
