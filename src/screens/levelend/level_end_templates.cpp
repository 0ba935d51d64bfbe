/*
 * Builds the pause, confirmation, restart and retry dialogs from kit pieces and registers a
 * builder for each dialog path of the level's end. A builder receives an empty root, adds the
 * frame and its contents, attaches the component that holds the behaviour and connects the buttons
 * to it. The victory and failure builders are declared in the header and only registered here.
 */
#include "screens/levelend/level_end_templates.h"

#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/rect_mask.h"
#include "screens/levelend/failure_control.h"
#include "screens/levelend/make_sure_return_game.h"
#include "screens/levelend/pause_control.h"
#include "screens/levelend/restart_in_fail_dialog.h"
#include "screens/levelend/retry_dialog.h"
#include "screens/levelend/victory_control.h"
#include "shell/kit/kit.h"

namespace screens {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

// The frame is a plain DialogShow and the behaviour sits beside it in PauseControl, which
// therefore needs the dialog to be created first. Resume and the closing cross do the same thing,
// so they share closeClick.
void BuildPauseDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2103", {560, 560});
  auto* dialog = root.AddComponent<shell::DialogShow>(frame.panel, kLevelEndMaskAlpha);
  dialog->closeBtn = frame.close;
  auto* control = root.AddComponent<PauseControl>(dialog);
  frame.close->onClick.AddListener(control, &PauseControl::closeClick);
  kit::Button(frame.panel, "Resume", Icon::Play, "Language2104", {0, 115, 420, 116})
      ->onClick.AddListener(control, &PauseControl::closeClick);
  kit::Button(frame.panel, "Restart", Icon::Replay, "Language2105", {0, -25, 420, 116}, Tone::Orange)
      ->onClick.AddListener(control, &PauseControl::restartClick);
  kit::Button(frame.panel, "Home", Icon::Home, "Language2106", {0, -165, 420, 116}, Tone::Red)
      ->onClick.AddListener(control, &PauseControl::homeClick);
}

// One layout serves both questions. `isRestart` picks the title, the icon and the button text, and
// is passed on so that MakeSureReturnGame::ClickButton takes the matching way out.
void BuildConfirmation(SceneObject& root, bool isRestart) {
  const kit::Frame frame = kit::DialogFrame(root, isRestart ? "Language2108" : "Language2109", {620, 690}, Tone::Red);
  kit::Caption(frame.panel, "Warning", "Language2111", {0, 215, 500, 90});
  auto* window = kit::Panel(frame.panel, "Window", kit::Skin::Well, {0, 5, 530, 300});
  // The activity panels slide through this window and wait at a local x of 700, well beyond its
  // width of 530; the mask keeps the waiting ones out of sight.
  window->Object().AddComponent<engine::RectMask>();
  auto* confirm = kit::Button(frame.panel, "Confirm", isRestart ? Icon::Replay : Icon::Home,
                              isRestart ? "Language2105" : "Language2110", {0, -235, 400, 112}, Tone::Red);
  // Here the dialog component is itself the DialogShow, so it is both the frame's owner and the
  // target of the clicks.
  auto* dialog = root.AddComponent<MakeSureReturnGame>(frame.panel, kLevelEndMaskAlpha, isRestart,
                                                       ActivityLossPanels::Build(window->Object()));
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &MakeSureReturnGame::ClickCancel);
  confirm->onClick.AddListener(dialog, &MakeSureReturnGame::ClickButton);
}

// The title and the reason stay empty because RestartInFailDialog::OnCreated writes them. It also
// adds the click listeners, so connecting the buttons here as well would run each click twice.
void BuildRestartInFailDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "", {600, 660}, Tone::Red);
  auto* well = kit::Panel(frame.panel, "Well", kit::Skin::Well, {0, 60, 500, 360});
  RestartInFailDialog::Parts parts;
  parts.titleTex = frame.title;
  // The order is fixed: OnCreated takes index 0 for a time-out and index 1 for lack of space.
  parts.bannerSprites = {kit::SpriteOf(Icon::Clock), kit::SpriteOf(Icon::HeartBroken)};
  // The clock is just a first sprite; OnCreated sets the one that fits the loss.
  parts.bannerImage = kit::Picture(well, "Banner", parts.bannerSprites[0], {0, 45, 210, 210});
  parts.failReasonText = kit::Label(well, "Reason", "", {0, -115, 460, 70}, {46});
  parts.closeButton = frame.close;
  parts.restartButton = kit::Button(frame.panel, "Restart", Icon::Replay, "Language2107", {0, -215, 420, 116});
  root.AddComponent<RestartInFailDialog>(frame.panel, kLevelEndMaskAlpha, std::move(parts));
}

// The message label goes straight into the constructor and gets its text from RetryDialog::Show.
void BuildRetryDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2000", {620, 480});
  auto* dialog =
      root.AddComponent<RetryDialog>(frame.panel, kit::Label(frame.panel, "Message", "", {0, 35, 520, 230}, {36}));
  frame.close->onClick.AddListener(dialog, &RetryDialog::ClickClose);
  kit::Button(frame.panel, "Retry", "Language2006", {0, -150, 300, 100})
      ->onClick.AddListener(dialog, &RetryDialog::ClickRetry);
}

}  // namespace

// Both confirmation paths lead to the same builder. The small lambdas fix its flag, since a
// registered builder is given nothing but the root.
void RegisterLevelEndTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(VictoryControl::kPath, BuildVictoryDialog);
  resources.RegisterTemplate(FailureControl::kPath, BuildFailureDialog);
  resources.RegisterTemplate(PauseControl::kPath, BuildPauseDialog);
  resources.RegisterTemplate(MakeSureReturnGame::kRestartPath,
                             [](SceneObject& root) { BuildConfirmation(root, true); });
  resources.RegisterTemplate(MakeSureReturnGame::kReturnHomePath,
                             [](SceneObject& root) { BuildConfirmation(root, false); });
  resources.RegisterTemplate(RestartInFailDialog::kPath, BuildRestartInFailDialog);
  resources.RegisterTemplate(RetryDialog::kPath, BuildRetryDialog);
}

}  // namespace screens
