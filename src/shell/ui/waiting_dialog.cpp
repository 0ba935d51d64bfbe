/*
 * Runs the waiting dialog as one timed sequence: a silent delay, the spinner, then a forced close
 * with a callback. Show rebuilds that sequence on each call, and ShowIAPLoading adds a countdown
 * that polls the store beside it. Whichever of them ends the wait goes through CloseAndRun, and
 * closing kills both timers, so the other can't fire afterwards.
 */
#include "shell/ui/waiting_dialog.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "foundation/text/format.h"
#include "shell/ports/store_port.h"
#include "shell/ui/tween_mgr.h"

namespace shell {
namespace {
constexpr float kDegreesPerSecond = 100;
}

// The two times add up: Show(10, 2, cb) shows the spinner after 2 s and closes after 12 s. A
// negative fShowTime never shows the spinner, and a fDestroyTime of 0 or less leaves the closing
// to the caller.
void WaitingDialog::Show(float fDestroyTime, float fShowTime, Callback callback) {
  valueTex->Object().SetActive(false);
  isCanShow_ = false;
  imgMask->SetAlpha(0);
  tfRoot->SetActive(false);
  Object().SetActive(true);

  // Show may be called again while it is waiting; the earlier timers must go first or they would
  // close the new wait.
  KillTimers();
  showSeq_ = engine::tween::MakeSequence(this);
  showSeq_.SetId("WaitingDialog_Show");
  if (fShowTime >= 0) showSeq_.AppendInterval(fShowTime).AppendCallback([this] { ShowSpinner(); });
  if (fDestroyTime > 0)
    showSeq_.AppendInterval(fDestroyTime).AppendCallback([this, callback] { CloseAndRun(callback); });
}

// Show has to run first, because it hides the label and kills checkTw_.
void WaitingDialog::ShowIAPLoading(float fDestroyTime, float fShowTime, Callback callback) {
  Show(fDestroyTime, fShowTime, std::move(callback));
  ShowValue("LOADING......");
  const int seconds = static_cast<int>(fDestroyTime + fShowTime);
  // The whole-number countdown reports only changes, so the store is polled about once a second:
  // times of 10 and 2 count from 12 down to 0.
  checkTw_ = TweenMgr::NumberTo(static_cast<float>(seconds), seconds, 0, [this](int) {
    if (engine::Service<StorePort>().IsInitialized()) CloseAndRun(OnIAPLoadingSuc);
  });
}

void WaitingDialog::Progress(float va) {
  if (isCanShow_) ShowValue(foundation::Format("{0}%", static_cast<int>(va * 100)));
}

void WaitingDialog::ShowSpinner() {
  isCanShow_ = true;
  tfRoot->SetActive(true);
  ShowMask();
}

void WaitingDialog::ShowValue(std::string text) {
  valueTex->Object().SetActive(true);
  valueTex->SetText(std::move(text));
}

void WaitingDialog::CloseAndRun(const Callback& callback) {
  const Callback next = callback;  // closing kills the timer that holds it
  Close();
  if (next) next();
}

void WaitingDialog::OnFrame() {
  const float degrees = kDegreesPerSecond * static_cast<float>(Owner().Time().deltaTime);
  engine::Transform& spinner = tfRoot->GetTransform();
  spinner.SetLocalRotation(spinner.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, -1)));
}

// The object lives until the end of the frame; no timer may fire in what is left of it.
void WaitingDialog::OnClose() {
  KillTimers();
  DialogBase::OnClose();
}

void WaitingDialog::OnDestroyed() {
  DialogBase::OnDestroyed();
  KillTimers();
}

void WaitingDialog::KillTimers() {
  // checkTw_ is made without an owner, so only these kills keep its callback from outliving the
  // dialog.
  checkTw_.Kill();
  showSeq_.Kill();
}

}  // namespace shell
