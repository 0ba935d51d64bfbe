/*
 * Builds a purchase question on its own persistent root canvas and reports the choice through a
 * callback. Open lays out the labels and buttons and stores the callback in the component; a
 * button or a direct Answer call then destroys the canvas and passes the choice on.
 */
#include "platform/desktop/billing_panel.h"

#include <utility>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "shell/kit/kit.h"

namespace platform::desktop {
namespace kit = shell::kit;
namespace {

constexpr int kPanelOrder = 1100;

}  // namespace

engine::SceneObject* BillingPanel::Open(const std::string& title, const std::string& price,
                                        std::function<void(bool bought)> done) {
  engine::Canvas* canvas = engine::Canvas::CreateRoot("BillingPanel");
  canvas->SetSortingOrder(kPanelOrder);
  engine::Engine::Current().MakePersistent(&canvas->Object());
  engine::SceneObject& root = canvas->Object();
  kit::TouchArea(root, "Shade", engine::Color::Black().WithAlpha(0.85f));
  kit::Label(root, "Title", title, {0, 120, 640, 80}, kit::Outlined(44));
  kit::Label(root, "Price", price, {0, 30, 640, 70}, kit::Outlined(56));
  auto* panel = root.AddComponent<BillingPanel>();
  panel->done_ = std::move(done);
  // The buttons hold a handle instead of the raw pointer, so a click after the panel is gone does
  // nothing.
  const engine::Handle<BillingPanel> handle(panel);
  kit::Button(root, "Buy", "BillingPanel.Buy", {-130, -90, 220, 80}, kit::Tone::Green)->onClick.AddListener([handle] {
    if (handle) handle->Answer(true);
  });
  kit::Button(root, "Cancel", "BillingPanel.Cancel", {130, -90, 220, 80}, kit::Tone::Red)
      ->onClick.AddListener([handle] {
        if (handle) handle->Answer(false);
      });
  return &root;
}

void BillingPanel::Answer(bool bought) {
  // The callback is emptied before it runs, so a second answer, even one given from inside it,
  // stops here.
  if (!done_) return;
  engine::Engine::Current().Destroy(&Object());
  std::exchange(done_, nullptr)(bought);
}

}  // namespace platform::desktop
