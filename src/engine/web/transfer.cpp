/*
 * Carries one HTTP request through libcurl, from its options to a TransferResult. Begin builds the
 * headers, opens the partial file and configures the handle; libcurl then feeds OnHeader and
 * OnBody until End records the outcome on the same thread. Setting ended_ hands result_ over to
 * the main thread, where TakeResult settles the partial file. Text replies gather in memory, while
 * downloads go straight to disk.
 */
#include "engine/web/transfer.h"

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "engine/web/url.h"

namespace engine {
namespace {

// Rounds up so that a tiny positive limit does not become 0, which libcurl takes as no overall
// time-out: 0.0004 s gives 1 ms.
long Millis(double seconds) { return seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000)) : 0; }

}  // namespace

Transfer::~Transfer() { DiscardDownload(); }

CURL* Transfer::Begin() {
  if (!BuildHeaders()) return Refuse("a request header holds a line break");
  if (!OpenDownload()) return Refuse("cannot write " + options_.downloadFile.string());
  handle_.reset(curl_easy_init());
  if (!handle_) return Refuse("cannot start a transfer");
  Configure();
  return handle_.get();
}

// Ends a transfer that never ran: result_.state keeps its default of Error, and null tells the
// transfer thread that there is nothing to run.
CURL* Transfer::Refuse(std::string error) {
  result_.error = std::move(error);
  ended_ = true;
  return nullptr;
}

bool Transfer::BuildHeaders() {
  HttpHeaders headers = options_.headers;
  // try_emplace leaves a header that the caller has set alone, so the type chosen by SetForm wins
  // over JSON.
  if (!options_.body.empty()) headers.try_emplace("Content-Type", "application/json");
  if (options_.disableCache) headers.try_emplace("Cache-Control", "no-cache");
  if (!options_.keepAlive) headers.try_emplace("Connection", "close");
  headers.try_emplace("Expect", "");  // an empty value suppresses the header
  for (const auto& [name, value] : headers) {
    const std::string line = name + ": " + value;
    // A line break inside a name or value would begin a further header line.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    // Ownership is released before the append, because reset would otherwise free the very list it
    // is being given.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  return true;
}

bool Transfer::OpenDownload() {
  if (options_.downloadFile.empty()) return true;
  files::MakeDirs(options_.downloadFile.parent_path());
  partial_.open(partialPath_, std::ios::binary | std::ios::trunc);
  return partial_.is_open();
}

// libcurl does not copy the header list or the body, so headers_ and options_ must stay unchanged
// while the handle runs. Redirects are not followed: a 302 is itself the reply.
void Transfer::Configure() {
  CURL* curl = handle_.get();
  curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(options_.connectTimeout));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(options_.timeout));
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, options_.keepAlive ? 0L : 1L);
  // An empty proxy overrides any proxy set in the environment, which could not reach this
  // machine's own loopback address.
  if (url::IsLoopback(options_.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
  if (options_.method != HttpMethod::Get) {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, ToString(options_.method));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options_.body.data());
  }

  // Returning 0 for a block that holds bytes makes libcurl stop with CURLE_WRITE_ERROR.
  const curl_write_callback onBody = [](char* bytes, std::size_t, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->OnBody({bytes, count}) ? count : 0;
  };
  const curl_write_callback onHeader = [](char* bytes, std::size_t, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->OnHeader({bytes, count});
    return count;
  };
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
}

bool Transfer::OnBody(std::string_view bytes) {
  received_ += static_cast<curl_off_t>(bytes.size());
  curl_off_t total = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The total is -1 while the length is unknown, which leaves the progress at 0; 300 of 1200 bytes
  // gives 0.25.
  if (total > 0) progress_ = std::min(1.f, static_cast<float>(received_) / static_cast<float>(total));

  if (partial_.is_open()) return partial_.write(bytes.data(), std::ssize(bytes)).good();
  // Replies held in memory are small; anything large is downloaded to a file.
  if (result_.response.text.size() + bytes.size() > options_.maxTextBytes) {
    result_.tooLarge = true;
    return false;
  }
  result_.response.text += bytes;
  return true;
}

// Keeps the reason phrase of a status line such as "HTTP/1.1 404 Not Found".
void Transfer::OnHeader(std::string_view line) {
  // One transfer can bring several status lines, such as an interim 100 before the final 200; the
  // last one wins.
  if (!line.starts_with("HTTP/")) return;
  line = line.substr(0, line.find_first_of("\r\n"));
  // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13. Without a
  // second space the reason is empty.
  const std::size_t beforeReason = line.find(' ', line.find(' ') + 1);
  result_.response.message = beforeReason == std::string_view::npos ? "" : line.substr(beforeReason + 1);
}

void Transfer::End(CURLcode code) {
  if (partial_.is_open()) {
    // Closing flushes buffered bytes, so a full disk may show up only here and must still turn
    // success into an error.
    partial_.close();
    if (code == CURLE_OK && partial_.fail()) code = CURLE_WRITE_ERROR;
  }
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    result_.state = WebRequestState::Finished;
    result_.response.statusCode = static_cast<int>(status);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    // If no request bytes went out, time ran out while still connecting. This is read before the
    // handle is freed below.
    long requestBytes = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_REQUEST_SIZE, &requestBytes);
    result_.state = requestBytes > 0 ? WebRequestState::TimedOut : WebRequestState::ConnectionTimedOut;
  } else if (result_.tooLarge) {
    result_.error = "the reply is larger than " + std::to_string(options_.maxTextBytes) + " bytes";
    result_.response.text.clear();
  } else {
    result_.error = curl_easy_strerror(code);
  }
  handle_.reset();
  // Set last: from here on the main thread may take result_ and delete the partial file.
  ended_ = true;
}

TransferResult Transfer::TakeResult() {
  // Cancelling wins even over a complete reply; the blank status also keeps the download from
  // being moved into place.
  if (cancelled_) result_ = {WebRequestState::Aborted, {}, {}, false};
  if (!partialPath_.empty() && result_.response.IsSuccess()) {
    const bool hasBody = result_.response.statusCode != WebResponse::kNotModified;
    if (!hasBody || !files::Move(partialPath_, options_.downloadFile))
      result_ = {WebRequestState::Error, {}, "cannot replace " + options_.downloadFile.string(), false};
  }
  DiscardDownload();
  return std::move(result_);
}

void Transfer::DiscardDownload() {
  // The exchange empties the path, so the destructor does not delete again after TakeResult.
  if (!partialPath_.empty()) files::Delete(std::exchange(partialPath_, {}));
}

}  // namespace engine
