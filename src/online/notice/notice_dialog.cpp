#include "online/notice/notice_dialog.h"

#include <algorithm>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "shell/kit/kit.h"

namespace online {
namespace {

namespace kit = shell::kit;

constexpr float kWidth = 680;
constexpr float kTextWidth = 580;
constexpr float kTextTop = 120;  // from the panel's top to the text's
constexpr float kButtonBottom = 100;

void Build(engine::SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2000", {kWidth, 600});
  frame.close->Object().SetActive(false);
  // A text taller than the box scrolls inside it, above the button.
  engine::ScrollRect* scroll =
      kit::ScrollView(frame.panel, "Scroll", {0, -kTextTop, kTextWidth, 100, kit::Alignment::Top});
  scroll->Object().Rect()->SetPivot({0.5f, 1});
  engine::Text* text =
      kit::Label(scroll->Object().Find("Content"), "Contens", "", {0, 0, kTextWidth, 100, kit::Alignment::Top},
                 {32, kit::kInk, engine::Color::Clear(), kit::Alignment::TopLeft});
  text->Object().Rect()->SetPivot({0.5f, 1});
  shell::MButton* yes =
      kit::Button(frame.panel, "Yes", "Language27", {0, kButtonBottom, 300, 100, kit::Alignment::Bottom});
  auto* dialog = root.AddComponent<NoticeDialog>(frame.panel, text, yes, scroll);
  yes->onClick.AddListener(dialog, &NoticeDialog::ClickYes);
}

}  // namespace

void NoticeDialog::RegisterTemplate() { engine::Service<engine::Resources>().RegisterTemplate(kPath, Build); }

void NoticeDialog::OnCreated() {
  DialogBase::OnCreated();
  const float screenHeight = engine::UiScreenSize().y;
  if (screenHeight > 0 && screenHeight <= kReferenceHeight) bgMaxHeight *= screenHeight / kReferenceHeight;
}

void NoticeDialog::Show(const std::string& msg, std::function<void()> callback) {
  cBack = std::move(callback);
  float height = bgHeight;
  float textHeight = 0;
  if (contens) {
    contens->SetText(msg);
    if (engine::RectTransform* rect = contens->Object().Rect()) {
      textHeight = contens->PreferredHeight();
      rect->SetSize({rect->Size().x, textHeight});
      // A small screen could bring the largest height below the smallest; the smallest wins.
      height = std::clamp(textHeight + offsetHeight, offsetHeight, std::max(bgMaxHeight, offsetHeight));
      bgHeight = height;
    }
  }
  if (tfRoot)
    if (engine::RectTransform* panel = tfRoot->Rect()) panel->SetSize({panel->Size().x, height});
  // The text's window is the box less its frame and button; what does not fit scrolls, from its first line.
  if (engine::ScrollRect* view = scroll.Get()) {
    engine::RectTransform& window = view->RT();
    window.SetSize({window.Size().x, height - offsetHeight});
    if (engine::RectTransform* content = view->Content()) content->SetSize({content->Size().x, textHeight});
    view->SetVerticalNormalizedPosition(1);
  }
  _Open();
}

void NoticeDialog::ClickYes(shell::MButton*) {
  _Close([callback = cBack] {
    if (callback) callback();
  });
}

}  // namespace online
