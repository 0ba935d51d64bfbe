/*
 * Keeps a queue of pop-up openers: Push refuses duplicates and announces additions, and Pop drops
 * expired openers before running the first.
 */
#include "shell/ui/pop_dialog_manager.h"

#include <algorithm>

#include "foundation/events/dispatcher_mgr.h"

namespace shell {

void PopDialogManager::Push(ContentCreator contentCreator, bool isFirst) {
  if (Instance().IsContains(contentCreator)) return;
  auto& queue = Instance().popContentCreators_;
  queue.insert(isFirst ? queue.begin() : queue.end(), std::move(contentCreator));
  foundation::DispatcherMgr::Emit("Popup_Added");
}

bool PopDialogManager::Pop() {
  auto& queue = Instance().popContentCreators_;
  std::erase_if(queue, [](const ContentCreator& creator) { return creator.Expired(); });
  if (queue.empty()) return false;
  // The creator leaves the queue before it runs, so while it runs it can push an equal one or
  // clear the queue without touching itself.
  const ContentCreator creator = std::move(queue.front());
  queue.pop_front();
  creator();
  return true;
}

void PopDialogManager::Clear() { Instance().popContentCreators_.clear(); }

bool PopDialogManager::IsContains(const ContentCreator& contentCreator) const {
  return std::ranges::find(popContentCreators_, contentCreator) != popContentCreators_.end();
}

}  // namespace shell
