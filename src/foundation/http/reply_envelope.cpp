/*
 * Checks a reply step by step: a response, a JSON object, a 32-bit code, then `msg` and `data`. A
 * failure at any step but `msg` replaces the whole envelope with the one of NoReply, so callers
 * have a single case to handle.
 */
#include "foundation/http/reply_envelope.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/web/web_request.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"

namespace foundation {
namespace {

using nlohmann::json;

ServerDataRootBase NoReply() { return {service_code::kNoReply, "Please check the network！"}; }

ServerDataRootBase Unreadable(const std::string& reason) {
  engine::Log::Error("The game service's reply cannot be read: " + reason);
  return NoReply();
}

}  // namespace

ServerDataRootBase ReadEnvelope(const engine::WebResponse* response, const EnvelopeDataReader& readData) {
  if (!response) return NoReply();
  json reply = engine::wire_json::Parse(response->text);
  if (!reply.is_object()) return Unreadable("it is not a JSON object");
  // On a non-const object, [] adds a missing key as null, so a reply without "code" fails the next
  // check. The reference stays valid while "msg" and "data" are looked up, since json keeps its
  // members in a std::map.
  const json& code = reply["code"];
  // get<int> narrows silently: 4294967297 would become 1, the success code. Comparing the result
  // with the original number rejects it.
  if (!code.is_number_integer() || code != code.get<int>()) return Unreadable("\"code\" is not a 32-bit number");

  const ServerDataRootBase envelope{code, reply["msg"].is_string() ? reply["msg"].get<std::string>() : ""};
  try {
    // Runs whatever the code is. If the reader throws a JSON error, even a reply with the success
    // code is turned into -1.
    if (readData && !reply["data"].is_null()) readData(reply["data"]);
  } catch (const json::exception& error) {
    return Unreadable(std::string("\"data\" has the wrong form: ") + error.what());
  }
  return envelope;
}

}  // namespace foundation
