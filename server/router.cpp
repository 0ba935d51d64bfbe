#include "server/router.h"

#include <httplib.h>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/accounts.h"

namespace server {
namespace {

using nlohmann::json;
namespace code = foundation::service_code;

httplib::Server::Handler Enveloped(Router::Handler handler) {
  return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    json reply;
    try {
      reply = handler(Call(request));
    } catch (const std::exception& error) {
      engine::Log::Error(request.method + " " + request.path + " failed: " + error.what());
      reply = Refusal(code::kServiceFault, "the service failed");
    }
    response.set_content(engine::wire_json::Dump(reply), "application/json");
  };
}

}  // namespace

json Success(json data) { return {{"code", code::kSuccess}, {"msg", "success"}, {"data", std::move(data)}}; }

json Refusal(int code, const std::string& message) { return {{"code", code}, {"msg", message}, {"data", nullptr}}; }

Call::Call(const httplib::Request& request) : request_(request), now_(engine::SystemDeviceClock().UtcSeconds()) {}

std::string Call::Header(const char* name) const { return request_.get_header_value(name); }

std::string Call::Parameter(const char* name) const { return request_.get_param_value(name); }

const std::string& Call::Body() const { return request_.body; }

const std::string& Call::Address() const { return request_.remote_addr; }

void Router::Get(const std::string& path, Handler handler) { http_.Get(path, Enveloped(std::move(handler))); }

void Router::Post(const std::string& path, Handler handler) { http_.Post(path, Enveloped(std::move(handler))); }

void Router::Delete(const std::string& path, Handler handler) { http_.Delete(path, Enveloped(std::move(handler))); }

Router::Handler Router::ForPlayer(PlayerHandler handler) const {
  return [&accounts = accounts_, handler = std::move(handler)](const Call& call) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string authorization = call.Header("Authorization");
    if (authorization.starts_with(kScheme))
      if (const auto userId = accounts.UserOf(authorization.substr(kScheme.size()), call.Now()))
        return handler(call, *userId);
    return Refusal(code::kTokenInvalid, "the token is unknown or has expired");
  };
}

}  // namespace server
