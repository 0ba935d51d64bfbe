/*
 * Moves changes from Send through the open batch, CloseBatch and the queue to Post, with OnReply
 * removing what was answered. Sending goes through DequeueEanble, whose guards let one request or
 * one retry exist at a time, so it can be called at any moment. The loaded queue belongs to
 * userId_, while sent_ holds the player and id of the batch last posted, which is how a reply is
 * matched after a change of player.
 */
#include "data/sync/upload_queue.h"

#include "data/store/dispatch_servlet.h"
#include "data/sync/delay_call_back.h"
#include "data/sync/queue_storage.h"
#include "engine/web/web_request.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"

namespace data {
namespace {

namespace service_code = foundation::service_code;

constexpr double kBatchSeconds = 0.1;
constexpr double kRetrySeconds = 10;

}  // namespace

void UploadQueue::Send(const Changes& changes) {
  if (!dispatch_.bLogined || changes.empty()) return;
  // Loading first raises lastId_ to the stored ids, so the id taken next is higher than theirs.
  if (userId_ != dispatch_.sUid) InitQueueDispatch(dispatch_.sUid);
  if (open_.data.empty()) open_.id = ++lastId_;
  open_.PutAll(changes);
  Store();
  if (!close_.Running()) close_ = After(kBatchSeconds, &UploadQueue::CloseBatch);
}

void UploadQueue::CloseBatch() {
  close_ = {};
  if (!open_.data.empty()) {
    // A batch once sent keeps its body. With 7 sent and alone, open batch 8 is queued as 8; with 7
    // sent and 8 waiting, open batch 9 is folded into 8, which keeps its id.
    const bool lastIsSent = batches_.size() == 1 && IsFirstBatchSent();
    if (batches_.empty() || lastIsSent) batches_.push_back({open_.id, {}});
    batches_.back().PutAll(std::exchange(open_, {}).data);
    Store();
  }
  DequeueEanble();
}

void UploadQueue::LayOver(nlohmann::json& serverCopy) const {
  DataInfo pending;
  for (const DataInfo& batch : batches_) pending.PutAll(batch.data);
  pending.PutAll(open_.data);
  for (const auto& [key, value] : pending.data) engine::wire_json::SetAtPath(serverCopy, key, value);
}

void UploadQueue::InitQueueDispatch(const std::string& userId) {
  // Not at once: a sign-in first asks for the save that the queue is laid over.
  if (!batches_.empty()) Later(&UploadQueue::DequeueEanble);
  userId_ = userId;
  // Send has already stored the open batch in its own player's queue, so only the loaded copy is
  // dropped.
  open_ = {};
  batches_ = Storage().Read();
  if (!batches_.empty()) lastId_ = std::max(lastId_, batches_.back().id);
}

void UploadQueue::Clear(const std::string& userId) {
  QueueStorage(userId, record_).Delete();
  if (userId_ != userId) return;
  DequeueDisable();
  batches_.clear();
  open_ = {};
}

void UploadQueue::DequeueEanble() {
  if (request_ || retry_ || batches_.empty() || !dispatch_.CanPost() || userId_ != dispatch_.sUid) return;
  if (dispatch_.IsFetching()) return;
  sent_ = {*userId_, batches_.front().id};
  request_ = dispatch_.Post(record_, batches_.front(),
                            [self = engine::Handle(this)](const engine::WebRequest& done, int code) {
                              if (self && self->request_.get() == &done) self->OnReply(code);
                            });
}

void UploadQueue::DequeueDisable() {
  // request_ is emptied before Abort, so the aborted request's reply no longer matches it and
  // starts no retry.
  if (const auto request = std::exchange(request_, nullptr)) request->Abort();
  DelayCallBack::Stop(retry_);
}

void UploadQueue::OnReply(int code) {
  request_ = nullptr;
  // After another player's sign-in the batch stays in its own stored queue; sending it twice does no harm.
  if (IsFirstBatchSent()) {
    if (code == service_code::kSuccess || code == service_code::kBadRequest) {
      // A refused batch would hold up those behind it, so it leaves the queue, but only after it
      // has been set aside.
      if (code != service_code::kSuccess) Storage().SetAside(batches_.front(), code);
      batches_.pop_front();
      sent_.reset();
      Store();
    } else if (dispatch_.CanPost()) {
      retry_ = Later(&UploadQueue::Retry);
    }
  }
  // After a failure the retry just set makes this return at once; after an answer that removed the
  // batch it posts the next one.
  DequeueEanble();
}

void UploadQueue::Retry() {
  // A handle left set would make DequeueEanble return without sending.
  retry_ = {};
  DequeueEanble();
}

bool UploadQueue::IsFirstBatchSent() const {
  return sent_ && !batches_.empty() && sent_->userId == userId_ && sent_->id == batches_.front().id;
}

QueueStorage UploadQueue::Storage() const { return {userId_.value(), record_}; }

void UploadQueue::Store() const { Storage().Write(batches_, open_); }

std::function<void()> UploadQueue::Step(void (UploadQueue::*step)()) {
  return [self = engine::Handle(this), step] {
    if (self) (self.Get()->*step)();
  };
}

engine::RoutineHandle UploadQueue::After(double seconds, void (UploadQueue::*step)()) {
  return DelayCallBack::Start(seconds, Step(step));
}

engine::RoutineHandle UploadQueue::Later(void (UploadQueue::*step)()) {
  return DelayCallBack::StartOnWallClock(kRetrySeconds, Step(step));
}

}  // namespace data
