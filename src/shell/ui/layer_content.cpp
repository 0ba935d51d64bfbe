/*
 * Close goes through the layer's controller, which calls RunOnClose for a content it holds;
 * without a controller it runs directly.
 */
#include "shell/ui/layer_content.h"

#include <utility>

#include "engine/engine.h"
#include "shell/ui/layer_manager.h"

namespace shell {

void LayerContent::Close() {
  if (LayerControllerBase* controller = LayerManager::Instance().GetLayerController(layer_))
    controller->CloseContent(this);
  else
    RunOnClose();
}

void LayerContent::OnShown() { Object().SetActive(true); }

void LayerContent::OnHide() { Object().SetActive(false); }

void LayerContent::OnClose() { Owner().Destroy(&Object()); }

void LayerContent::RunOnClose() {
  // The flag is set before OnClose runs, so a nested request does nothing.
  if (!std::exchange(closed_, true)) OnClose();
}

}  // namespace shell
