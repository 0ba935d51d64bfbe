#pragma once
// Shows a notice's text in a box that grows with the text, up to a share of the screen; beyond it the text scrolls.
#include <functional>
#include <string>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace online {

class NoticeDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/NoticeDialog";
  // Screens up to this height shrink the box's largest height in proportion.
  static constexpr float kReferenceHeight = 1280;

  NoticeDialog(engine::SceneObject* panel, engine::Text* text, shell::MButton* button,
               engine::ScrollRect* textScroll = nullptr)
      : DialogBase(panel), contens(text), yesBtn(button), scroll(textScroll) {}

  engine::Handle<engine::Text> contens;
  engine::Handle<shell::MButton> yesBtn;
  engine::Handle<engine::ScrollRect> scroll;  // the text's window, when the template has one
  std::function<void()> cBack;
  float offsetHeight = 324;
  float bgMaxHeight = 1044;
  float bgHeight = 600;

  void OnCreated() override;
  void Show(const std::string& msg, std::function<void()> callback);

  // Closes with the exit animation, then runs cBack.
  void ClickYes(shell::MButton* /*btn*/);

  static void RegisterTemplate();
};

}  // namespace online
