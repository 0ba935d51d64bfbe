#pragma once
// The libcurl side of one request. The transfer thread owns it until Ended() reads true; until
// then the main thread only cancels it and reads its progress.
#include <curl/curl.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/web/web_request.h"

namespace engine {

struct TransferResult {
  WebRequestState state = WebRequestState::Error;
  WebResponse response;
  std::string error;
  bool tooLarge = false;  // the reply grew past maxTextBytes
};

class Transfer {
 public:
  // A download is written to `partialPath`, which is empty for any other request.
  Transfer(WebRequestOptions options, std::filesystem::path partialPath)
      : options_(std::move(options)), partialPath_(std::move(partialPath)) {}
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Main thread.
  void Cancel() { cancelled_ = true; }
  float Progress() const { return progress_; }
  bool Ended() const { return ended_; }
  const std::filesystem::path& PartialPath() const { return partialPath_; }
  // Moves a successful download into place and removes any other.
  TransferResult TakeResult();

  // Transfer thread. Begin gives the handle to run, or null when the transfer ended at once.
  CURL* Begin();
  void End(CURLcode code);
  bool Cancelled() const { return cancelled_; }

 private:
  bool BuildHeaders();
  bool OpenDownload();
  void Configure();
  void DiscardDownload();
  CURL* Refuse(std::string error);
  bool OnBody(std::string_view bytes);
  void OnHeader(std::string_view line);

  const WebRequestOptions options_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, &curl_easy_cleanup};
  std::filesystem::path partialPath_;
  std::ofstream partial_;
  curl_off_t received_ = 0;
  TransferResult result_;
  std::atomic<float> progress_ = 0;
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> ended_ = false;
};

}  // namespace engine
