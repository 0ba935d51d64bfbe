/*
 * Prepares requests to the game service and turns its replies into envelopes. Read is the path
 * shared by the SendInfo and SendListInfo readers: it checks the envelope, passes "data" to the
 * caller's reader and logs, and the caller then emits the result. A missing or malformed reply
 * becomes NoReply, so listeners hear of it too.
 */
#include "online/team/http_mgr_base.h"

#include "data/data_manager.h"
#include "engine/app_version.h"
#include "engine/log.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "foundation/http/service_settings.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace online {
namespace {

namespace code = foundation::service_code;

ServerDataRootBase NoReply() { return {code::kNoReply, "Please check the network！"}; }

}  // namespace

void HttpMgrBase::OnCreated() {
  serverUrl = foundation::ServiceSettings::Url();
  headers.clear();
}

void HttpMgrBase::FillHeaders(bool withContentType) {
  headers.clear();
  headers["client-version"] = engine::kAppVersion;
  // The token is read anew at each call, so a request after a login carries the current one.
  headers["Authorization"] = "Bearer " + data::DataManager::I().sToken;
  if (withContentType) headers["Content-Type"] = "application/json";
}

std::string HttpMgrBase::Compact(const OrderedJson& value) {
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

ServerDataRootBase HttpMgrBase::Read(const engine::WebResponse* resp, int successCode, const DataReader& readData) {
  if (!resp) return NoReply();
  // Bodies hold names, ids and chat: only their size is logged.
  engine::Log::Info("resp.DataAsText :" + foundation::RedactedBody(resp->text));
  const OrderedJson reply = engine::wire_json::ParseOrdered(resp->text);
  const auto found = reply.is_object() ? reply.find("code") : reply.end();
  // The last test rejects a code that does not fit an int: 4294967297 would narrow to 1 and pass
  // for a success.
  if (found == reply.end() || !found->is_number_integer() || *found != found->get<int>()) {
    engine::Log::Error("The game service's reply is not an envelope with a number \"code\"");
    return NoReply();
  }
  const auto message = reply.find("msg");
  ServerDataRootBase envelope{found->get<int>(),
                              message != reply.end() && message->is_string() ? message->get<std::string>() : ""};
  RecordReader::Faults faults;
  // Runs whatever the code is, so a refusal that carries data is read as well. Missing or null
  // data leaves the caller's record at its default.
  if (const auto data = reply.find("data"); data != reply.end() && !data->is_null()) readData(*data, faults);
  for (const std::string& key : faults)
    engine::Log::Warning("The game service's reply has a member of the wrong form, left at its default: " + key);
  if (envelope.code != successCode)
    engine::Log::Info(foundation::Format("Request own server. code:{0}   error:{1}", envelope.code, envelope.msg));
  return envelope;
}

ServerDataRootBase HttpMgrBase::SendInfo(const std::string& key, const engine::WebResponse* resp, int successCode) {
  // The empty reader ignores any "data"; only code and message count here.
  const ServerDataRootBase envelope = Read(resp, successCode, [](const OrderedJson&, RecordReader::Faults&) {});
  Emit(key, envelope);
  return envelope;
}

}  // namespace online
