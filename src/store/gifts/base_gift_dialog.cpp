#include "store/gifts/base_gift_dialog.h"

#include <utility>

namespace store {

void BaseGiftDialog::OnDestroyed() {
  FinishExit();
  DialogBase::OnDestroyed();
}

void BaseGiftDialog::CloseWithExit() {
  if (exiting_) return;
  exiting_ = true;
  _Close([this] { FinishExit(); });
}

void BaseGiftDialog::AfterExit(std::function<void()> then) {
  if (!then) return;
  if (exiting_)
    afterExit_.push_back(std::move(then));
  else
    then();
}

void BaseGiftDialog::FinishExit() {
  exiting_ = false;
  for (const auto& then : std::exchange(afterExit_, {})) then();
}

}  // namespace store
