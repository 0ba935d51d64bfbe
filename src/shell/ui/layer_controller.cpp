/*
 * Decides what a layer shows as contents come and go, and reports each change through the
 * manager's events. CloseCurrent and CloseContent take a content off the books before its close
 * handlers run, so a handler that calls back into the controller does not find it there.
 */
#include "shell/ui/layer_controller.h"

#include <algorithm>
#include <utility>

#include "shell/ui/layer_manager.h"

namespace shell {

void LayerControllerBase::Dismiss(const engine::Handle<LayerContent>& content) {
  if (content) content->RunOnClose();
}

void LayerControllerBase::RaiseAdded(LayerContent* content) { manager_->ContentAddedEvent.Invoke(this, content); }

void LayerControllerBase::RaiseClosed() { manager_->ContentClosedEvent.Invoke(this); }

void DefaultLayerController::OnNewContent(LayerContent* content) {
  CloseCurrent();
  // A handler of that closing may have opened a content of its own here.
  if (const auto interloper = std::exchange(current_, content)) {
    Dismiss(interloper);
    RaiseClosed();
  }
  RaiseAdded(content);
}

void DefaultLayerController::CloseCurrent() {
  if (!current_) return;
  Dismiss(std::exchange(current_, nullptr));
  RaiseClosed();
}

void DefaultLayerController::CloseContent(LayerContent* content) {
  if (current_ == content) CloseCurrent();
}

void StackLayerController::OnNewContent(LayerContent* content) {
  if (LayerContent* top = CurrentContent()) top->OnHide();
  contentStack_.emplace_back(content);
  content->OnShown();
  RaiseAdded(content);
}

void StackLayerController::CloseCurrent() {
  if (contentStack_.empty()) return;
  const auto closing = contentStack_.back();
  contentStack_.pop_back();
  Dismiss(closing);
  RaiseClosed();
  // The top is read afresh, as handlers may have changed the stack.
  if (LayerContent* top = CurrentContent()) top->OnShown();
}

void StackLayerController::CloseContent(LayerContent* content) {
  const auto entry = std::find(contentStack_.begin(), contentStack_.end(), content);
  if (entry == contentStack_.end()) return;
  // Closing the top has to reveal the one below. A lower content is already hidden: with A, B, C,
  // closing B leaves C on view.
  if (entry + 1 == contentStack_.end()) return CloseCurrent();
  contentStack_.erase(entry);
  Dismiss(content);
  RaiseClosed();
}

void StackLayerController::CloseAll() {
  if (contentStack_.empty()) return;
  const auto closing = contentStack_;  // the contents' handlers may change the stack
  for (const auto& content : closing) Dismiss(content);
  // Only the copied contents are erased, so one that a handler pushed meanwhile stays.
  for (const auto& content : closing) std::erase(contentStack_, content);
  RaiseClosed();
}

}  // namespace shell
