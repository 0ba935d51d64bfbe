#include "platform/desktop/share_panel.h"

#include <memory>
#include <tuple>
#include <utility>
#include "engine/engine.h"
#include "engine/ui/canvas.h"

#include "shell/kit/kit.h"

namespace platform::desktop {
namespace kit = shell::kit;

void ShowSharePanel(const std::string& link, const std::string& quote, std::function<void(bool shared)> done) {
  engine::Canvas* canvas = engine::Canvas::CreateRoot("FacebookSharePanel");
  canvas->SetSortingOrder(1000);
  engine::SceneObject& root = canvas->Object();
  kit::TouchArea(root, "Shade", engine::Color::Black().WithAlpha(0.5f));
  engine::Image* panel = kit::Panel(root, "Panel", kit::Skin::Card, {0, 0, 600, 420});
  kit::Label(panel, "Title", "Share on Facebook", {0, 150, 540, 56}, {36});
  kit::Label(panel, "Link", link, {0, 80, 540, 48}, {24, kit::kNavy});
  kit::Label(panel, "Quote", quote, {0, 0, 540, 96}, {26});
  const engine::Handle<engine::SceneObject> handle(&root);
  const auto answer = [handle, done = std::make_shared<std::function<void(bool)>>(std::move(done))](bool shared) {
    if (!handle) return;
    engine::Engine::Current().Destroy(handle.Get());
    if (*done) std::exchange(*done, nullptr)(shared);
  };
  for (const auto& [name, text, x, shared] :
       {std::tuple{"Share", "Share", 130.f, true}, std::tuple{"Cancel", "Cancel", -130.f, false}}) {
    shell::MButton* button =
        kit::Button(panel, name, "", {x, -140, 220, 90}, shared ? kit::Tone::Blue : kit::Tone::Red);
    kit::TextOf(button)->SetText(text);
    button->onClick.AddListener([answer, shared = shared] { answer(shared); });
  }
}

}  // namespace platform::desktop
