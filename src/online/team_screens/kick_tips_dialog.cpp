/*
 * Builds and runs the question shown before a member is removed. BuildKickTips lays out the dialog
 * and wires its buttons, Create puts it on top of the scene, and InitData supplies the name and
 * the action to run on Yes. Both answers share closing_, so the first click decides and later ones
 * are ignored.
 */
#include "online/team_screens/kick_tips_dialog.h"

#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/ui/scene_mgr.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using kit::Alignment;

void BuildKickTips(engine::SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language3238", {600, 460});
  auto* dialog = root.AddComponent<KickTipsDialog>(frame.panel);
  dialog->textTitle = frame.title;
  dialog->textMsg = kit::Caption(frame.panel, "Message", "Language3239", {0, 20, 520, 160}, {34});
  auto* no = kit::Button(frame.panel, "No", "Language2001", {-130, 80, 220, 96, Alignment::Bottom}, kit::Tone::Red);
  auto* yes = kit::Button(frame.panel, "Yes", "Language2004", {130, 80, 220, 96, Alignment::Bottom});
  no->onClick.AddListener(dialog, &KickTipsDialog::OnClickNo);
  yes->onClick.AddListener(dialog, &KickTipsDialog::OnClickYes);
  // The close cross counts as No, so the callback is not run.
  frame.close->onClick.AddListener(dialog, &KickTipsDialog::OnClickNo);
}

}  // namespace

void RegisterKickTipsTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(KickTipsDialog::kPath, BuildKickTips);
}

KickTipsDialog* KickTipsDialog::Create() { return shell::SceneMgr::AddTopNode<KickTipsDialog>(kPath); }

void KickTipsDialog::OnCreated() {
  DialogBase::OnCreated();
  _Open();
}

// Call it after Create, which takes neither the name nor the action; until then Yes closes the
// dialog and runs nothing.
void KickTipsDialog::InitData(const std::string& userName, Callback onYes) {
  if (textMsg) shell::LanguageExtend::SetLBy(textMsg.Get(), userName);
  callback = std::move(onYes);
}

void KickTipsDialog::OnClickYes(shell::MButton*) {
  if (std::exchange(closing_, true)) return;
  // The callback is moved into the closing step, so it no longer depends on the dialog's own field
  // when it runs.
  _Close([onYes = std::move(callback)] {
    engine::Log::Info("Kick");
    if (onYes) onYes();
  });
}

void KickTipsDialog::OnClickNo(shell::MButton*) {
  if (std::exchange(closing_, true)) return;
  _Close();
}

}  // namespace online::TradeUnion
