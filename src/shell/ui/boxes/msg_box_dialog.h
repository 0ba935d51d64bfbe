#pragma once
// A message with one or two buttons. The answer is reported once the box has closed.
#include <string>

#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace shell {

class MsgBoxDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/MsgBoxDialog";
  using Answer = std::function<void(bool)>;
  struct Parts {
    engine::Handle<MButton> yesBtn, noBtn, closeButton;
    engine::Handle<engine::Text> yesTex, contens, TextTitle;  // the title may be absent
  };

  MsgBoxDialog(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}
  const Parts& GetParts() const { return parts_; }

  // An empty title keeps the template's.
  void Show(std::string msg, Answer cBack, bool isTwoBtn, const std::string& title = {});
  template <class... Args>
  void SetMsg(std::string_view msg, const Args&... param) {
    parts_.contens->SetText(foundation::Format(msg, param...));
  }

  void OnCreated() override;

 private:
  void CloseWith(bool answer);

  Parts parts_;
  Answer cBack_;
};

}  // namespace shell
