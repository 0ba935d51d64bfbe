/*
 * Drives all transfers from one background thread through a libcurl multi handle. Add queues a
 * transfer under the mutex; Run's loop begins it, performs network work and ends it when it
 * finishes or is cancelled. Only the queue is shared, as running_ belongs to the loop.
 */
#include "engine/web/transfer_thread.h"

#include "engine/web/transfer.h"

namespace engine {
namespace {
constexpr int kIdleWaitMillis = 1000;
}

TransferThread::TransferThread()
    : multi_(curl_multi_init(), &curl_multi_cleanup), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

TransferThread::~TransferThread() {
  // The stop is requested before the wake-up; the other way round, the loop could go back to sleep
  // without seeing it.
  thread_.request_stop();
  Wake();
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(mutex_);
  added_.push_back(std::move(transfer));
  Wake();
}

void TransferThread::Wake() { curl_multi_wakeup(multi_.get()); }

void TransferThread::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    BeginAdded();
    EndCancelled(false);
    int active = 0;
    curl_multi_perform(multi_.get(), &active);
    EndFinished();
    // A wake-up sent before this call is remembered and makes it return at once, so none is lost.
    curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMillis, nullptr);
  }
  EndCancelled(true);
}

void TransferThread::BeginAdded() {
  std::vector<std::shared_ptr<Transfer>> added;
  {
    const std::lock_guard lock(mutex_);
    // Swapping keeps the lock short: Begin touches the disk, and Add must not wait for that.
    added.swap(added_);
  }
  for (auto& transfer : added) {
    CURL* handle = transfer->Begin();
    if (!handle) continue;
    running_.emplace(handle, std::move(transfer));
    if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) End(handle, CURLE_FAILED_INIT);
  }
}

void TransferThread::EndCancelled(bool all) {
  for (auto it = running_.begin(); it != running_.end();) {
    // The iterator moves on first because End erases the current entry.
    const auto& [handle, transfer] = *it++;
    if (all || transfer->Cancelled()) End(handle, CURLE_ABORTED_BY_CALLBACK);
  }
}

void TransferThread::EndFinished() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left))
    if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
}

void TransferThread::End(CURL* handle, CURLcode code) {
  // The handle leaves the multi handle first, since Transfer::End frees it.
  curl_multi_remove_handle(multi_.get(), handle);
  running_.extract(handle).mapped()->End(code);
}

}  // namespace engine
