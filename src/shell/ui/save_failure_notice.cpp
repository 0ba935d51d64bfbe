#include "shell/ui/save_failure_notice.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/kit/kit.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"

namespace shell {

using Fault = engine::KeyValueStore::SaveFault;

SaveFailureNotice::Wording SaveFailureNotice::WordingOf(Fault fault) {
  switch (fault) {
    case Fault::kFull:
      return {"SaveFailed_Notice", "Your progress cannot be saved: the device's storage is full."};
    case Fault::kReadOnly:
      return {"SaveFailed_ReadOnly", "Your progress cannot be saved: the game's data folder is read-only."};
    default:
      return {"SaveFailed_Other", "Your progress cannot be saved: the game's data cannot be written."};
  }
}

bool SaveFailureNotice::Showing() const { return strip_ && strip_->ActiveSelf(); }

void SaveFailureNotice::OnFrame() {
  engine::KeyValueStore& store = Owner().Store();
  const double now = Owner().Time().realtimeSinceStartup;
  const bool retry = store.Behind() && now >= nextTry_;
  if (retry) {
    nextTry_ = now + kRetrySeconds;
    store.CatchUp();
  }
  if (store.Behind() && (!Showing() || retry)) {
    // Once a second the text follows the reason and the language.
    if (!Showing())
      engine::Log::Warning("player data cannot be saved (" + store.BehindReason() + "); the screen says so");
    Show(store.Fault());
  } else if (!store.Behind() && Showing()) {
    engine::Log::Info("player data is saved again");
    strip_->SetActive(false);
  }
}

void SaveFailureNotice::Show(Fault fault) {
  if (!strip_) {
    engine::SceneObject* root = LayerManager::Instance().GetLayer(kLayer).Root.Get();
    engine::Image* strip =
        kit::Panel(root, "SaveFailureNotice", kit::Skin::Rounded, {0, -60, 700, 96, kit::Alignment::Top}, kit::kAlert);
    strip->SetRaycastTarget(false);
    strip_ = &strip->Object();
    text_ = kit::Label(strip, "Text", "", {0, 0, 660, 84}, kit::Outlined(28));
  }
  const Wording wording = WordingOf(fault);
  const std::string text = LanguageManager::Instance().Translate(wording.key);
  text_->SetText(text == wording.key ? wording.fallback : text);
  strip_->SetActive(true);
}

}  // namespace shell
