/*
 * Loads screens and dialogs through LayerManager and keeps what they share in one ScreenState: the
 * waiting dialog, the payload for the next screen, the canvas measurements, the current scene and
 * the open dialogs. SetBasicValues has to run before CanvasSize, Scale and SafeInsets reflect the
 * real canvas. SwitchEff_Fade sets the current scene, while LoadScene leaves it alone.
 */
#include "shell/ui/scene_mgr.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "shell/ui/tween_layer_content.h"
#include "shell/ui/tween_mgr.h"
#include "shell/ui/waiting_dialog.h"

namespace shell {
namespace {

using engine::Handle;
using engine::SceneObject;

// The size and scale here are what callers read until SetBasicValues has measured a canvas.
struct ScreenState {
  Handle<WaitingDialog> pWaiting;
  std::any data;
  glm::vec2 canvasSize{720, 1280};
  SceneMgr::StructWinScale scale;
  Handle<SceneObject> objCurScene;
  std::vector<Handle<SceneObject>> showingDialogs;
};

ScreenState& State() { return engine::Service<ScreenState>(); }

}  // namespace

SceneObject* SceneMgr::LayerLoader(const std::string& path, LayerManager::ContentLayer& layer) {
  return engine::Service<engine::Resources>().Instantiate(path, layer.Root.Get());
}

SceneObject* SceneMgr::LoadScene(const std::string& path, int layer, Callback callback) {
  LayerContent* content = LayerManager::Instance().LoadContent(layer, "Prefabs/Scenes/" + path);
  // Setting the callback after the load is in time, because DoShown reads OnFirstShown only after
  // its wait. A null content fails the cast too, so the callback then runs at once.
  if (auto* animated = dynamic_cast<TweenLayerContent*>(content))
    animated->OnFirstShown = std::move(callback);
  else if (callback)
    callback();
  return content ? &content->Object() : nullptr;
}

void SceneMgr::LoadMainScene(Callback callback) { LoadScene("MainScene", LayerEnum::Main, std::move(callback)); }

WaitingDialog* SceneMgr::OpenWaiting(float fDestroyTime, float fShowTime, Callback callback, Callback onIAPLoadingSuc) {
  auto* dialog = AddNode<WaitingDialog>(WaitingDialog::kPath, LayerEnum::Waiting);
  // Without a dialog neither callback is kept or run.
  if (!dialog) return nullptr;
  State().pWaiting = dialog;
  auto finish = [dialog, callback = std::move(callback)] {
    // A newer waiting dialog may have taken the slot, so only this dialog's own entry is cleared.
    // Clearing comes before the callback, which can therefore open another one that stays tracked.
    if (State().pWaiting == dialog) State().pWaiting = nullptr;
    if (callback) callback();
  };
  if (onIAPLoadingSuc) {
    dialog->OnIAPLoadingSuc = std::move(onIAPLoadingSuc);
    dialog->ShowIAPLoading(fDestroyTime, fShowTime, std::move(finish));
  } else {
    dialog->Show(fDestroyTime, fShowTime, std::move(finish));
  }
  return dialog;
}

void SceneMgr::SetWaitingProgress(float va) {
  if (State().pWaiting) State().pWaiting->Progress(va);
}

void SceneMgr::CloseWaiting() {
  // The slot is emptied before Close, so code that runs during closing finds no current waiting
  // dialog.
  if (const auto dialog = std::exchange(State().pWaiting, nullptr)) dialog->Close();
}

WaitingDialog* SceneMgr::CurrentWaiting() { return State().pWaiting.Get(); }

void SceneMgr::SetData(std::any data) { State().data = std::move(data); }

std::any SceneMgr::GetData() { return std::exchange(State().data, std::any()); }

void SceneMgr::SetBasicValues(SceneObject& tfMainCanvas) {
  const glm::vec2 size = tfMainCanvas.MakeRect().Size();
  const auto* scaler = tfMainCanvas.GetComponent<engine::CanvasScaler>();
  // With a reference of 720 x 1280, a canvas of 720 x 1600 gives x 1, y 1.25, min 1 and max 1.25.
  // Without a scaler all four are 1.
  const glm::vec2 ratio = scaler ? size / scaler->ReferenceResolution() : glm::vec2(1);
  State().canvasSize = size;
  State().scale = {ratio.x, ratio.y, std::min(ratio.x, ratio.y), std::max(ratio.x, ratio.y)};
}

glm::vec2 SceneMgr::CanvasSize() { return State().canvasSize; }

SceneMgr::StructWinScale SceneMgr::Scale() { return State().scale; }

engine::Insets SceneMgr::SafeInsets() {
  const float pixels = engine::UiScreenSize().y;
  if (pixels <= 0) return {};
  // The vertical ratio serves all four sides. A canvas 1280 units high on 2560 pixels gives 0.5,
  // so a cut-out of 100 pixels becomes 50 units.
  const float unitsPerPixel = CanvasSize().y / pixels;
  const engine::Insets unsafe = engine::Engine::Current().GetBackend().SafeAreaInsets();
  return {unsafe.left * unitsPerPixel, unsafe.right * unitsPerPixel, unsafe.top * unitsPerPixel,
          unsafe.bottom * unitsPerPixel};
}

void SceneMgr::SwitchEff_Fade(SceneObject* objNewScene, Callback callback_complete) {
  const engine::Sequence fade = engine::tween::MakeSequence(objNewScene);
  if (SceneObject* current = State().objCurScene.Get()) {
    auto* group = current->GetOrAddComponent<engine::CanvasGroup>();
    // The old scene stops taking input at once, not just when it has faded, and no longer blocks
    // touches meant for what lies beneath.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    fade.Append(TweenMgr::FadeGroup(current, 0, 0.2));
  }
  objNewScene->GetOrAddComponent<engine::CanvasGroup>()->SetInteractable(false);
  fade.OnComplete([objNewScene, callback = std::move(callback_complete)] {
    // The exchange makes the new scene current and hands over the old one for destruction. The new
    // scene takes input only from here on.
    objNewScene->Owner().Destroy(std::exchange(State().objCurScene, objNewScene).Get());
    objNewScene->GetOrAddComponent<engine::CanvasGroup>()->SetInteractable(true);
    if (callback) callback();
  });
}

std::vector<Handle<SceneObject>>& SceneMgr::ShowingDialogs() { return State().showingDialogs; }

void SceneMgr::RemoveDialog(SceneObject* obj) { std::erase(State().showingDialogs, obj); }

}  // namespace shell
