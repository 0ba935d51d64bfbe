#pragma once
// The spinner that blocks input while something is awaited; opened through SceneMgr::OpenWaiting.
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"

namespace shell {

class WaitingDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/WaitingDialog";

  WaitingDialog(engine::SceneObject* spinner, engine::Text* value) : DialogBase(spinner), valueTex(value) {}

  engine::Handle<engine::Text> valueTex;  // the percentage or the loading label
  Callback OnIAPLoadingSuc;

  void Show(float fDestroyTime, float fShowTime, Callback callback);
  // As Show, but it also closes, and runs OnIAPLoadingSuc, once the store is ready.
  void ShowIAPLoading(float fDestroyTime, float fShowTime, Callback callback);
  // 0 to 1; ignored until the spinner is visible.
  void Progress(float va);

  void OnFrame() override;
  void OnClose() override;
  void OnDestroyed() override;

 private:
  void ShowSpinner();
  void ShowValue(std::string text);
  void CloseAndRun(const Callback& callback);
  void KillTimers();

  bool isCanShow_ = false;
  engine::Tween checkTw_;
  engine::Sequence showSeq_;
};

}  // namespace shell
