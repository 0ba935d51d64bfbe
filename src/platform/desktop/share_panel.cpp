/*
 * Builds a modal panel from a title and a list of choices and reports the pressed one by its
 * index. OpenPanel does the shared work; ShowSharePanel and ShowLoginPanel supply the buttons and
 * translate the index into their own answer, so the order of their choices matters. Both return at
 * once, and the answer comes later from a button's listener.
 */
#include "platform/desktop/share_panel.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "shell/kit/kit.h"

namespace platform::desktop {
namespace {

namespace kit = shell::kit;

// The place in the list identifies a choice; `name` only names the button's object.
struct Choice {
  const char* name;
  std::string text;
  float x, y;
  kit::Tone tone;
};

// A panel over everything; pressing a choice closes it and hands its index to `done`, once.
engine::Image* OpenPanel(const char* canvasName, const std::string& title, const std::vector<Choice>& choices,
                         std::function<void(std::size_t)> done) {
  engine::Canvas* canvas = engine::Canvas::CreateRoot(canvasName);
  canvas->SetSortingOrder(1000);
  engine::SceneObject& root = canvas->Object();
  kit::TouchArea(root, "Shade", engine::Color::Black().WithAlpha(0.5f));
  engine::Image* panel = kit::Panel(root, "Panel", kit::Skin::Card, {0, 0, 600, 420});
  kit::Label(panel, "Title", title, {0, 150, 540, 56}, {36});
  // A handle rather than a pointer, because the panel may already be gone when a listener runs.
  const engine::Handle<engine::SceneObject> handle(&root);
  // Each button's listener holds its own copy of `answer`. The shared_ptr makes all copies use one
  // callback, so that emptying it in one empties it for all.
  const auto answer = [handle, done = std::make_shared<std::function<void(std::size_t)>>(std::move(done))](
                          std::size_t index) {
    if (!handle) return;
    // The panel is destroyed before the callback runs, so a callback that opens another panel does
    // not work under this one.
    engine::Engine::Current().Destroy(handle.Get());
    // The exchange empties the callback before calling it, so a second press or a nested one finds
    // nothing to call.
    if (*done) std::exchange(*done, nullptr)(index);
  };
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& choice = choices[i];
    shell::MButton* button = kit::Button(panel, choice.name, "", {choice.x, choice.y, 220, 90}, choice.tone);
    kit::TextOf(button)->SetText(choice.text);
    button->onClick.AddListener([answer, i] { answer(i); });
  }
  return panel;
}

}  // namespace

// Index 0 is Share and gives true; Cancel is index 1 and gives false. `done` must hold a function,
// as the lambda calls it without a test.
void ShowSharePanel(const std::string& link, const std::string& quote, std::function<void(bool shared)> done) {
  engine::Image* panel = OpenPanel("FacebookSharePanel", "Share on Facebook",
                                   {{"Share", "Share", 130, -140, kit::Tone::Blue},
                                    {"Cancel", "Cancel", -130, -140, kit::Tone::Red}},
                                   [done = std::move(done)](std::size_t index) { done(index == 0); });
  kit::Label(panel, "Link", link, {0, 80, 540, 48}, {24, kit::kNavy});
  kit::Label(panel, "Quote", quote, {0, 0, 540, 96}, {26});
}

void ShowLoginPanel(const std::string& platform, std::function<void(const std::string& account)> done) {
  // In the order of the first three choices below. Being static, the list is still there when the
  // callback runs, without a capture.
  static const std::vector<std::string> kAccounts = {"ana", "ben", "eva"};
  const std::string title = platform == "google" ? "Sign in with Google" : "Sign in with Facebook";
  std::vector<Choice> choices = {{"Ana", "Ana", -130, 50, kit::Tone::Blue},
                                 {"Ben", "Ben", 130, 50, kit::Tone::Blue},
                                 {"Eva", "Eva", -130, -80, kit::Tone::Blue},
                                 {"Cancel", "Cancel", 130, -80, kit::Tone::Red}};
  OpenPanel("GameActivityLoginPanel", title, choices, [done = std::move(done)](std::size_t index) {
    // Index 1 gives "ben"; Cancel is index 3, past the end of the accounts, and gives the empty
    // string.
    done(index < kAccounts.size() ? kAccounts[index] : "");
  });
}

}  // namespace platform::desktop
