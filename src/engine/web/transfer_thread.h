#pragma once
// The background thread that runs every transfer on one libcurl multi handle.
#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Transfer;

class TransferThread {
 public:
  TransferThread();
  // Drops the transfers that are still running.
  ~TransferThread();

  void Add(std::shared_ptr<Transfer> transfer);
  // Makes the thread look at its transfers now, after one was cancelled.
  void Wake();

 private:
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
  };

  void Run(const std::stop_token& stop);
  void BeginAdded();
  void EndCancelled(bool all);
  void EndFinished();
  void End(CURL* handle, CURLcode code);

  Library library_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> added_;        // guarded by mutex_
  std::map<CURL*, std::shared_ptr<Transfer>> running_;  // the thread's own
  std::jthread thread_;
};

}  // namespace engine
