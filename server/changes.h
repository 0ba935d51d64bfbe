#pragma once
// The body of POST /data: an object of "Record.field" and "Record.field.member" keys.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/request_limits.h"

namespace server {

struct Change {
  std::string path;  // below the record: "field" or "field.member"
  nlohmann::json value;
};

// Record name -> its changes, a whole field before its members.
using Changes = std::map<std::string, std::vector<Change>>;

// The changes, or why the body is refused.
std::variant<Changes, std::string> ReadChanges(std::string_view body, const RequestLimits& limits);

}  // namespace server
