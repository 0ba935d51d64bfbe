#pragma once
// Opens screens and dialogs by resource path onto the UI layers. Every opener answers null for a missing template.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/layer_manager.h"

namespace shell {

class WaitingDialog;

class SceneMgr {
 public:
  using Callback = std::function<void()>;
  // The root canvas's size over the reference resolution.
  struct StructWinScale {
    float x = 1, y = 1, min = 1, max = 1;
  };

  // The layer manager's content loader.
  static engine::SceneObject* LayerLoader(const std::string& path, LayerManager::ContentLayer& layer);

  // Opens "Prefabs/Scenes/" + path. The callback runs at once, or when a TweenLayerContent has opened.
  static engine::SceneObject* LoadScene(const std::string& path, int layer, Callback callback = nullptr);
  static void LoadMainScene(Callback callback = nullptr);
  template <class T = LayerContent>
  static T* AddNode(const std::string& path, int layer) {
    LayerContent* content = LayerManager::Instance().LoadContent(layer, path);
    if (!content) return nullptr;
    if (auto* itself = dynamic_cast<T*>(content)) return itself;
    return content->Object().GetComponent<T>();
  }
  // On the dialog stack.
  template <class T = LayerContent>
  static T* AddTopNode(const std::string& s_file, bool /*worldPositionStays*/ = false) {
    return AddNode<T>(s_file, LayerEnum::Popup);
  }

  // Blocks input at once and shows the spinner after fShowTime (never when negative). With fDestroyTime above 0 it
  // closes that much later and runs the callback. With onIAPLoadingSuc it also closes once the store is ready.
  static WaitingDialog* OpenWaiting(float fDestroyTime, float fShowTime, Callback callback = nullptr,
                                    Callback onIAPLoadingSuc = nullptr);
  static void SetWaitingProgress(float va);
  static void CloseWaiting();
  // The waiting screen that shows, if any.
  static WaitingDialog* CurrentWaiting();

  // A payload for the next screen; reading it clears it. Texts are stored as std::string.
  static void SetData(std::any data);
  static void SetData(const char* text) { SetData(std::string(text)); }
  static std::any GetData();

  static void SetBasicValues(engine::SceneObject& tfMainCanvas);
  static glm::vec2 CanvasSize();
  static StructWinScale Scale();
  // The screen's cut-outs in canvas units; none before the canvas is measured.
  static engine::Insets SafeInsets();

  // Fades the current screen out, destroys it and makes the new one current.
  static void SwitchEff_Fade(engine::SceneObject* objNewScene, Callback callback_complete = nullptr);

  // Dialogs shown outside the layers.
  static std::vector<engine::Handle<engine::SceneObject>>& ShowingDialogs();
  static void RemoveDialog(engine::SceneObject* obj);
};

}  // namespace shell
