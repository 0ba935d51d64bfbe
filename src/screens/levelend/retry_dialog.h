#pragma once
// A message with a retry and a close button; the choice is reported once it has closed.
#include <string>

#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace screens {

class RetryDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/RetryDialog";

  RetryDialog(engine::SceneObject* panel, engine::Text* message) : DialogBase(panel), msgTex_(message) {}

  std::function<void(bool retry)> cback;

  void Show(std::string msg);
  void ClickRetry(shell::MButton* /*btn*/) { CloseWith(true); }
  void ClickClose(shell::MButton* /*btn*/) { CloseWith(false); }

 private:
  void CloseWith(bool retry);

  engine::Handle<engine::Text> msgTex_;
};

// A message that is a text key is translated.
RetryDialog* ShowRetryDialog(const std::string& msg, std::function<void(bool retry)> cBack);

}  // namespace screens
