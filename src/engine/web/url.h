#pragma once
// Address helpers.
#include <string>
#include <string_view>

namespace engine::url {

// Percent-encodes everything but the unreserved characters.
std::string Escape(std::string_view text);
// The host is "localhost" or a loopback address.
bool IsLoopback(const std::string& url);
// HTTPS, or plain HTTP that never leaves this machine.
bool IsSecure(const std::string& url);
// The address without its scheme, credentials and host: the form that may be logged.
std::string PathAndQuery(const std::string& url);

}  // namespace engine::url
