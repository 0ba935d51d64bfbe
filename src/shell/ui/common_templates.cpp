/*
 * Builds the shared dialogs and tips in code and registers each builder under its class's path. A
 * builder creates the parts and passes them to the component that needs them. MsgBoxDialog gets
 * its mask from DialogBase, while the two boxes that derive straight from LayerContent get theirs
 * from DimmedBox.
 */
#include "shell/ui/common_templates.h"

#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/ui/boxes/make_sure_box.h"
#include "shell/ui/boxes/msg_box_dialog.h"
#include "shell/ui/boxes/no_wifi_box.h"
#include "shell/ui/tips/msg_tip.h"
#include "shell/ui/tips/tip_view.h"
#include "shell/ui/tips/wait_tip.h"
#include "shell/ui/waiting_dialog.h"

namespace shell {
namespace {

using engine::SceneObject;
using kit::Icon;
using kit::Tone;

constexpr glm::vec2 kBoxSize{620, 480};
constexpr kit::Place kMessage{0, 35, 520, 230};
// Centred at x -135 and 135 and 240 wide, the buttons span -255 to -15 and 15 to 255, which leaves
// a gap of 30.
constexpr kit::Place kLeftButton{-135, -150, 240, 100}, kRightButton{135, -150, 240, 100};

// A box over a dimmed screen, for the contents that have no mask of their own.
kit::Frame DimmedBox(SceneObject& root, const std::string& titleKey, Tone banner) {
  kit::TouchArea(root, "Mask", engine::Color::Black().WithAlpha(0.85f));
  return kit::DialogFrame(root, titleKey, kBoxSize, banner);
}

// A dark plate across the middle of the screen that lets touches through.
SceneObject* TipPlate(SceneObject& root, float width) {
  kit::Stretch(root);
  auto* plate = kit::Panel(root, "Plate", kit::Skin::Rounded, {0, 120, width, 130}, kit::kNavy.WithAlpha(0.94f));
  plate->SetRaycastTarget(false);
  return &plate->Object();
}

// Empty at first: the tip that receives this label gets its text after loading, as in ShowMsgTip.
engine::Text* TipLabel(SceneObject& root) {
  return kit::Label(TipPlate(root, 640), "Text", "", {0, 0, 590, 110}, {32, kit::kWhite});
}

void BuildWaitingDialog(SceneObject& root) {
  kit::Stretch(root);
  auto* spinner = kit::Picture(root, "Spinner", Icon::Spinner, {0, 0, 130, 130});
  auto* value = kit::Label(root, "Value", "", {0, -120, 400, 60}, kit::Outlined(36));
  root.AddComponent<WaitingDialog>(&spinner->Object(), value);
}

void BuildWaitTip(SceneObject& root) {
  SceneObject* plate = TipPlate(root, 400);
  auto* spinner = kit::Picture(plate, "Spinner", Icon::Spinner, {-135, 0, 70, 70});
  // The target -360 is the same orientation as 0, so Beyond360 is needed for any turn at all.
  // Linear easing keeps the speed even where one loop meets the next.
  engine::tween::LocalRotate(&spinner->Object(), {0, 0, -360}, 1.2, engine::tween::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
  kit::Caption(plate, "Text", "Language2007", {45, 0, 260, 80}, {32, kit::kWhite});
  root.AddComponent<WaitTip>();
}

void BuildMsgBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2000", kBoxSize);
  MsgBoxDialog::Parts parts;
  parts.contens = kit::Label(frame.panel, "Message", "", kMessage, {36});
  parts.noBtn = kit::Button(frame.panel, "No", "Language2001", kLeftButton, Tone::Red);
  // The label stays empty because MsgBoxDialog::Show picks its key by the number of buttons.
  parts.yesBtn = kit::Button(frame.panel, "Yes", "", kRightButton);
  parts.yesTex = kit::TextOf(parts.yesBtn);
  parts.closeButton = frame.close;
  parts.TextTitle = frame.title;
  root.AddComponent<MsgBoxDialog>(frame.panel, std::move(parts));
}

void BuildMakeSureBox(SceneObject& root) {
  const kit::Frame frame = DimmedBox(root, "Language2002", Tone::Red);
  // With the close button hidden, the answer is left to red and green, whose actions have to close
  // the box.
  TransformExtend::Hide(frame.close);
  auto* description = kit::Label(frame.panel, "Description", "", kMessage, {34});
  auto* red = kit::Button(frame.panel, "Red", "Language2003", kLeftButton, Tone::Red);
  auto* green = kit::Button(frame.panel, "Green", "Language2004", kRightButton);
  // LanguageText sits on the label's own node, so that InitData can set the question by language
  // key.
  root.AddComponent<MakeSureBox>(description->Object().AddComponent<LanguageText>(), red, green);
}

void BuildNoWifiBox(SceneObject& root) {
  const kit::Frame frame = DimmedBox(root, "Language2005", Tone::Blue);
  kit::Caption(frame.panel, "Message", "Language55", kMessage, {36});
  // Added before the clicks are bound, because it is both their listener key and their target.
  auto* box = root.AddComponent<NoWifiBox>();
  frame.close->onClick.AddListener(box, &NoWifiBox::ClickClose);
  kit::Button(frame.panel, "Retry", "Language2006", {0, -150, 300, 100})
      ->onClick.AddListener(box, &NoWifiBox::ClickRetry);
}

}  // namespace

void RegisterCommonTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(WaitingDialog::kPath, BuildWaitingDialog);
  resources.RegisterTemplate(WaitTip::kPath, BuildWaitTip);
  resources.RegisterTemplate(TipView::kPath, [](SceneObject& root) { root.AddComponent<TipView>(TipLabel(root)); });
  resources.RegisterTemplate(MsgTip::kPath, [](SceneObject& root) { root.AddComponent<MsgTip>(TipLabel(root)); });
  resources.RegisterTemplate(MsgBoxDialog::kPath, BuildMsgBox);
  resources.RegisterTemplate(MakeSureBox::kPath, BuildMakeSureBox);
  resources.RegisterTemplate(NoWifiBox::kPath, BuildNoWifiBox);
}

}  // namespace shell
