#pragma once
// The uploads of one record. Changes gather in an open batch for 0.1 s; closed batches wait in a queue
// and are sent one at a time, oldest first, a failed one again every 10 s. The queue is stored with its
// open batch at every change, so an ended process loses nothing.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/sync/data_info.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {
class WebRequest;
}

namespace data {

class IDispatchServlet;
class QueueStorage;

class UploadQueue : public engine::Lifetimed {
 public:
  UploadQueue(IDispatchServlet& dispatch, std::string record) : dispatch_(dispatch), record_(std::move(record)) {}

  // Puts changes into the open batch while a player is signed in.
  void Send(const Changes& changes);
  const Changes& DataCache() const { return open_.data; }
  // Lays every change that the service may not have yet over its copy of the record.
  void LayOver(nlohmann::json& serverCopy) const;

  // Loads that player's stored queue. A chain that an expired token stopped takes up its retries again.
  void InitQueueDispatch(const std::string& userId);
  // Forgets that player's uploads, stored and loaded.
  void Clear(const std::string& userId);
  // Starts the send chain unless it is running.
  void DequeueEanble();
  // Stops the chain: aborts its request and cancels its retry.
  void DequeueDisable();
  // Writes the loaded queue to local storage again.
  void Rewrite() const {
    if (userId_) Store();
  }

 private:
  struct SentBatch {
    std::string userId;
    int64_t id;
  };

  QueueStorage Storage() const;
  void Store() const;
  void CloseBatch();
  bool IsFirstBatchSent() const;
  void OnReply(int code);
  // Runs `step` while this queue lives.
  std::function<void()> Step(void (UploadQueue::*step)());
  engine::RoutineHandle After(double seconds, void (UploadQueue::*step)());
  // After the retry delay, on the wall clock.
  engine::RoutineHandle Later(void (UploadQueue::*step)());
  void Retry();

  IDispatchServlet& dispatch_;
  const std::string record_;
  std::optional<std::string> userId_;  // whose queue is loaded
  std::deque<DataInfo> batches_;
  DataInfo open_;
  int64_t lastId_ = 0;
  std::optional<SentBatch> sent_;  // in flight or failed: its body must not change
  std::shared_ptr<engine::WebRequest> request_;
  engine::RoutineHandle close_;
  engine::RoutineHandle retry_;
};

}  // namespace data
