#include "shell/ui/save_failure_notice.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/kit/kit.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"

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
    LayerManager::Instance().ReserveTopBand(kLayer, 0);
  } else if (Showing()) {
    // Every frame the strip follows the canvas, so a window that changes its size never shows the screens under it.
    Fit();
  }
}

void SaveFailureNotice::Show(Fault fault) {
  if (!strip_) Build();
  Fit();
  const Wording wording = WordingOf(fault);
  const std::string text = LanguageManager::Instance().Translate(wording.key);
  text_->SetText(text == wording.key ? wording.fallback : text);
  strip_->SetActive(true);
}

void SaveFailureNotice::Build() {
  engine::SceneObject* strip = kit::Cover(LayerManager::Instance().GetLayer(kLayer).Root.Get(), "SaveFailureNotice");
  // The band and the two sides beside the smaller screens, in one colour each; touches on them end there.
  const struct {
    const char* name;
    engine::Color color;
    glm::vec2 anchorMin, anchorMax;
  } parts[] = {{"Band", kit::kAlert, {0, 1}, {1, 1}}, {"Left", kit::kNavy, {0, 0}, {0, 1}},
               {"Right", kit::kNavy, {1, 0}, {1, 1}}};
  for (const auto& part : parts)
    kit::TouchArea(strip, part.name, part.color)->RT().SetAnchors(part.anchorMin, part.anchorMax);
  text_ = kit::Label(strip, "Text", "", {0, 0, 680, kHeight - 10, kit::Alignment::Top}, kit::Outlined(26));
  strip_ = strip;
}

void SaveFailureNotice::Fit() {
  // Below the cut-outs; its colour reaches up to the screen's edge.
  const float top = SceneMgr::SafeInsets().top, band = top + kHeight;
  LayerManager& layers = LayerManager::Instance();
  layers.ReserveTopBand(kLayer, band);
  const float side = layers.Object().MakeRect().Size().x * (1 - layers.BelowBandScale()) / 2;
  strip_->Find("Band")->Rect()->SetOffsets({0, -band}, {0, 0});
  strip_->Find("Left")->Rect()->SetOffsets({0, 0}, {side, -band});
  strip_->Find("Right")->Rect()->SetOffsets({-side, 0}, {0, -band});
  text_->RT().SetAnchoredPosition({0, -top - kHeight / 2});
}

}  // namespace shell
