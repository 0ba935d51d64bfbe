/*
 * Listens to the plain button on its node, or failing that to an MButton, and closes the enclosing
 * layer content.
 */
#include "shell/ui/layer_content_closer.h"

#include "engine/ui/button.h"
#include "shell/ui/layer_content.h"
#include "shell/widgets/m_button.h"

namespace shell {

void LayerContentCloser::OnCreated() {
  if (auto* plain = Object().GetComponent<engine::Button>())
    plain->onClick.AddListener(this, &LayerContentCloser::OnClick);
  else if (auto* button = Object().GetComponent<MButton>())
    button->onClick.AddListener(this, &LayerContentCloser::OnClick);
}

void LayerContentCloser::OnClick() {
  // Held by a handle because an onClose handler may destroy the content first.
  const engine::Handle<LayerContent> content = Object().GetComponentInParent<LayerContent>();
  onClose.Invoke();
  if (content) content->Close();
}

}  // namespace shell
