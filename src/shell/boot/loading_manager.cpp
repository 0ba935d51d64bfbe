/*
 * Runs loading processes as a stack: a frame advances only the top one, and those below wait until
 * it has ended.
 */
#include "shell/boot/loading_manager.h"

#include "foundation/events/event_dispatcher.h"

namespace shell {

bool LoadingManager::LoadingProcessor::MoveNext() {
  if (index_ >= loaders_.size()) return false;
  const std::optional<float> current = loaders_[index_].Advance();
  if (!current) ++index_;
  // A step that has ended counts in full through index_. Of twelve steps, the fifth yielding 0.5
  // gives (0.5 + 4) / 12 = 0.375.
  currentProgress_ = (current.value_or(0) + static_cast<float>(index_)) / static_cast<float>(loaders_.size());
  // The process is still on the list here, so IsLoading() is true inside the callback.
  if (index_ == loaders_.size() && onFinish_) onFinish_();
  return index_ < loaders_.size();
}

void LoadingManager::CreateLoadingProcess(std::vector<LoadingStep> loaders, Callback onFinish) {
  processors_.push_back(std::make_shared<LoadingProcessor>(std::move(loaders), std::move(onFinish)));
}

void LoadingManager::CreateLoadingProcess(LoadingStep loader, Callback onFinish) {
  std::vector<LoadingStep> loaders;
  loaders.push_back(std::move(loader));
  CreateLoadingProcess(std::move(loaders), std::move(onFinish));
}

void LoadingManager::OnFrame() {
  if (processors_.empty()) return;
  // Its last step or its callback may have put a new process on top of it.
  const std::shared_ptr<LoadingProcessor> process = processors_.back();
  if (!process->MoveNext()) std::erase(processors_, process);
  if (process->Current() == progress_) return;
  progress_ = process->Current();
  foundation::EventDispatcher::DispatchEvent<LoadingProgressUpdated>(this, progress_);
}

}  // namespace shell
