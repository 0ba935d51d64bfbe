#include "shell/ui/save_failure_notice.h"

#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "shell/kit/kit.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"

namespace shell {

bool SaveFailureNotice::Showing() const { return strip_ && strip_->ActiveSelf(); }

void SaveFailureNotice::OnFrame() {
  engine::KeyValueStore& store = Owner().Store();
  const double now = Owner().Time().realtimeSinceStartup;
  if (store.Behind() && now >= nextTry_) {
    nextTry_ = now + kRetrySeconds;
    store.CatchUp();
  }
  if (store.Behind() == Showing()) return;
  if (store.Behind()) {
    engine::Log::Warning("player data cannot be saved (" + store.BehindReason() + "); the screen says so");
    Show();
  } else {
    engine::Log::Info("player data is saved again");
    strip_->SetActive(false);
  }
}

void SaveFailureNotice::Show() {
  if (!strip_) {
    engine::SceneObject* root = LayerManager::Instance().GetLayer(kLayer).Root.Get();
    engine::Image* strip =
        kit::Panel(root, "SaveFailureNotice", kit::Skin::Rounded, {0, -60, 700, 96, kit::Alignment::Top}, kit::kAlert);
    strip->SetRaycastTarget(false);
    strip_ = &strip->Object();
    text_ = kit::Label(strip, "Text", "", {0, 0, 660, 84}, kit::Outlined(28));
  }
  const std::string text = LanguageManager::Instance().Translate(kTextKey);
  text_->SetText(text == kTextKey ? kFallbackText : text);
  strip_->SetActive(true);
}

}  // namespace shell
