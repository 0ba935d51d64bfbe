// The local service's request targets: the path and the query string's parameters.
#include <httplib.h>

#include "server/router.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  httplib::Request request;
  request.method = "GET";
  request.target = input;
  const std::size_t query = input.find('?');
  // Without a "?" the position is npos and the whole target is the path. "/data?format=x" gives
  // the path "/data" and the query "format=x". The false keeps a "+" in the path as it is.
  request.path = httplib::detail::decode_url(std::string(input.substr(0, query)), false);
  if (query != std::string_view::npos)
    httplib::detail::parse_query_text(std::string(input.substr(query + 1)), request.params);
  const server::Call call(request);
  for (const char* name : {"format", "provider", "external_token"}) call.Parameter(name);
  // The input's own parameter names are looked up too.
  for (const auto& [name, value] : request.params) call.Parameter(name.c_str());
}
