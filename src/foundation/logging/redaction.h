#pragma once
// Keeps credentials and player data out of the logs.
#include <string>
#include <string_view>

namespace foundation {

// What to log in place of a request or reply body: "<redacted 120 bytes>".
std::string RedactedBody(std::string_view body);

// Hides bearer tokens, the values of secret JSON and form fields, and the bodies in the data service's log lines.
// The log file applies it to every entry.
std::string Redact(std::string_view message);

}  // namespace foundation
