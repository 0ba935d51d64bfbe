#pragma once
// Steps the topmost loading process once per frame and publishes its progress.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/events/event.h"
#include "foundation/singletons/node_singleton.h"
#include "shell/boot/loading_step.h"

namespace shell {

// Raised only when the value changes.
struct LoadingProgressUpdated : foundation::EventBase<float> {
  float Progress() const { return Field1(); }
};

class LoadingManager final : public foundation::NodeSingleton<LoadingManager>, public foundation::IEventSender {
 public:
  using Callback = std::function<void()>;

  // A process made while another runs goes first, with a progress of its own.
  void CreateLoadingProcess(std::vector<LoadingStep> loaders, Callback onFinish = nullptr);
  void CreateLoadingProcess(LoadingStep loader, Callback onFinish = nullptr);
  float Progress() const { return progress_; }
  bool IsLoading() const { return !processors_.empty(); }

  void OnFrame() override;

 private:
  class LoadingProcessor {
   public:
    LoadingProcessor(std::vector<LoadingStep> loaders, Callback onFinish)
        : loaders_(std::move(loaders)), onFinish_(std::move(onFinish)) {}

    // False once the last step has ended.
    bool MoveNext();
    float Current() const { return currentProgress_; }

   private:
    std::vector<LoadingStep> loaders_;
    Callback onFinish_;
    std::size_t index_ = 0;
    float currentProgress_ = 0;
  };

  float progress_ = 0;
  std::vector<std::shared_ptr<LoadingProcessor>> processors_;  // the last one runs
};

}  // namespace shell
