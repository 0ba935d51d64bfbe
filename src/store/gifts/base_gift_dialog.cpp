/*
 * Lets a gift dialog close once and holds follow-up actions until its exit is over; the end of the
 * exit and destruction both lead to FinishExit, which runs them.
 */
#include "store/gifts/base_gift_dialog.h"

#include <utility>

#include "shell/language/language_manager.h"
#include "store/catalogue/store_info.h"

namespace store {

std::string BaseGiftDialog::Title(const StoreInfo& entry) {
  return shell::LanguageManager::Instance().Translate(entry.Name());
}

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
  // The queue is emptied before its actions run, so an action may call AfterExit without changing
  // the list being walked, and a second FinishExit repeats nothing.
  for (const auto& then : std::exchange(afterExit_, {})) then();
}

}  // namespace store
