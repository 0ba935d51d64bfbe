/*
 * Shows a full-screen countdown in place of an ad, and a banner strip. Open builds the panel,
 * takes focus and time from the game through Hold, and OnFrame counts down until the panel may
 * close itself. Close gives both back through Release, destroys the object and reports whether the
 * countdown had ended. The flag holding_ makes sure that a hold is undone once, by Close or by
 * OnDestroyed.
 */
#include "platform/desktop/ad_panel.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "play/ports/ads_port.h"
#include "shell/kit/kit.h"

namespace platform::desktop {
namespace kit = shell::kit;
namespace {

// Above the layers of the game; the banner strip lies under the ad panel.
constexpr int kPanelOrder = 1100;
constexpr int kBannerOrder = 1050;

// Real time, because Hold sets the time scale to 0 and a scaled clock would stop the countdown.
double RealNow() { return engine::Engine::Current().Time().realtimeSinceStartup; }

engine::SceneObject& PersistentRoot(const char* name, int order) {
  engine::Canvas* canvas = engine::Canvas::CreateRoot(name);
  canvas->SetSortingOrder(order);
  engine::Engine::Current().MakePersistent(&canvas->Object());
  return canvas->Object();
}

}  // namespace

engine::SceneObject* AdPanel::Open(const std::string& titleKey, double seconds, bool autoClose,
                                   std::function<void(bool watched)> done) {
  engine::SceneObject& root = PersistentRoot("AdPanel", kPanelOrder);
  kit::TouchArea(root, "Shade", engine::Color::Black().WithAlpha(0.92f));
  kit::Caption(root, "Title", titleKey, {0, 120, 640, 80}, kit::Outlined(44));
  kit::Caption(root, "Note", "AdPanel.Note", {0, 30, 640, 60}, kit::Outlined(28));
  auto* panel = root.AddComponent<AdPanel>();
  // Must not be empty: Close takes an empty done_ as already closed and does nothing.
  panel->done_ = std::move(done);
  panel->endsAt_ = RealNow() + seconds;
  panel->autoClose_ = autoClose;
  panel->countdown_ = kit::Label(root, "Countdown", "", {0, -80, 300, 90}, kit::Outlined(64));
  shell::MButton* close =
      kit::Button(root, "Close", "AdPanel.Close", {-140, -90, 200, 80, engine::Alignment::TopRight}, kit::Tone::Red);
  // The handle, not the bare pointer, lets a click that comes after the panel has gone do nothing.
  close->onClick.AddListener([handle = engine::Handle<AdPanel>(panel)] {
    if (handle) handle->Close();
  });
  panel->Hold();
  // Shows the first number at once instead of an empty label until the next frame.
  panel->OnFrame();
  return &root;
}

void AdPanel::OnFrame() {
  const double left = endsAt_ - RealNow();
  if (left > 0) {
    // Rounded up, so 4.2 seconds left show as 5 and 0.3 as 1; 0 is not shown.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    return;
  }
  if (!watched_) {
    watched_ = true;
    countdown_->SetText("");
  }
  if (autoClose_) Close();
}

void AdPanel::Close() {
  if (!done_) return;
  // Time and focus are back before the callback runs, and OnDestroyed then finds nothing left to
  // undo. The members are read after Destroy, so this order relies on the component outliving that
  // call.
  Release();
  engine::Engine::Current().Destroy(&Object());
  // done_ is emptied before the call, so a Close from inside the callback returns at once.
  std::exchange(done_, nullptr)(watched_);
}

// Gone without a close (a reload, the end of the program): the time scale comes back, but no focus message goes
// out to components that may be going too.
void AdPanel::OnDestroyed() {
  if (std::exchange(holding_, false)) engine::Engine::Current().SetTimeScale(heldTimeScale_);
}

void AdPanel::Hold() {
  engine::Engine& engine = engine::Engine::Current();
  // The old scale is kept rather than assumed to be 1, so a game that was already paused stays
  // paused afterwards. It is read before the focus message, whose listeners might change it.
  heldTimeScale_ = engine.Time().timeScale;
  holding_ = true;
  engine.SendAppFocus(false);
  engine.SetTimeScale(0);
}

void AdPanel::Release() {
  if (!std::exchange(holding_, false)) return;
  engine::Engine& engine = engine::Engine::Current();
  // The mirror of Hold: listeners that hear of the regained focus already see the restored time
  // scale.
  engine.SetTimeScale(heldTimeScale_);
  engine.SendAppFocus(true);
}

engine::SceneObject* OpenBannerStrip() {
  engine::SceneObject& root = PersistentRoot("AdBanner", kBannerOrder);
  // Touches go through to the game below, which keeps its own buttons above the strip.
  constexpr float height = play::kBannerHeight;
  // Half the height as offset puts the lower edge of the strip on the bottom of the screen.
  engine::Image* strip = kit::Panel(root, "Strip", kit::Skin::Card, {0, height / 2, 720, height, engine::Alignment::Bottom},
                                    kit::kWhite.WithAlpha(0.8f));
  strip->SetRaycastTarget(false);
  kit::Caption(strip, "Text", "AdPanel.Banner", {0, 0, 660, 48}, {24, kit::kNavy})->SetRaycastTarget(false);
  return &root;
}

}  // namespace platform::desktop
