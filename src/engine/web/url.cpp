/*
 * Takes addresses apart with libcurl's URL parser and escapes text for them. Component does the
 * parsing for the three address functions, which read its empty string as a missing part.
 */
#include "engine/web/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine::url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// Empty when the address is malformed or lacks the component.
std::string Component(const std::string& url, CURLUPart which) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* raw = nullptr;
  // Without flags the parser demands a scheme, so "localhost/a" counts as malformed.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), which, &raw, 0) != CURLUE_OK)
    return {};
  return CurlText(raw, &curl_free).get();
}

}  // namespace

std::string Escape(std::string_view text) {
  // A length of 0 would make curl_easy_escape measure the text itself, and a view need not end in
  // a zero byte.
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

bool IsLoopback(const std::string& url) {
  const std::string host = Component(url, CURLUPART_HOST);
  if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

bool IsSecure(const std::string& url) {
  const std::string scheme = Component(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

std::string PathAndQuery(const std::string& url) {
  const std::string query = Component(url, CURLUPART_QUERY);
  return Component(url, CURLUPART_PATH) + (query.empty() ? "" : "?" + query);
}

}  // namespace engine::url
