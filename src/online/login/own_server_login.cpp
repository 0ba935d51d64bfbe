#include "online/login/own_server_login.h"

#include <nlohmann/json.hpp>

#include "data/sync/guest_login_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "engine/web/wire_json.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_settings.h"
#include "foundation/text/format.h"

namespace online {
namespace {

using data::Authentication;
using foundation::ServiceSettings;
using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key) {
  static const Json kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

std::string Text(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace

// The reply holds the token, so neither it nor a parser's quote of it is logged.
std::optional<Authentication::Data> ReadTokenReply(const engine::WebResponse* response) {
  if (!response || !response->IsSuccess()) {
    engine::Log::Warning("Guest sign-in got no reply from /connect/token");
    return std::nullopt;
  }
  const Json reply = engine::wire_json::Parse(response->text);
  if (const Json& code = Member(reply, "code"); code != 1)
    engine::Log::Error(foundation::Format("Request own server code:{0} error:{1}", code.dump(), Text(reply, "msg")));

  const Json& account = Member(reply, "data");
  const Json& user = Member(account, "user");
  const Authentication::Data auth{Text(account, "token"),
                                  {Text(user, "Email"), Text(user, "DisplayName"), Text(user, "PhotoUrl"),
                                   Text(user, "ProviderId"), Text(user, "UserId"), Text(user, "ExternalId")}};
  if (auth.token.empty() || auth.user.UserId.empty()) return std::nullopt;
  return auth;
}

void OwnServerLogin::LoginGuest(Callback onLogin) {
  if (running_) return;
  foundation::DispatcherMgr::Emit("Guest_Login", data::GuestLoginState::Start);
  const std::string url = ServiceSettings::Url("/connect/token");
  if (url.empty()) return onLogin(std::nullopt);

  running_ = true;
  const auto finished = [self = engine::Handle(this), onLogin = std::move(onLogin)](engine::WebRequest& request) {
    if (!self) return;
    self->running_ = false;
    onLogin(ReadTokenReply(request.Response()));
  };
  const auto request = engine::WebRequest::Create(engine::HttpMethod::Post, url, finished);
  request->SetForm({{"grant_type", "external"},
                    {"scope", "all.full_access"},
                    {"client_id", OwnClientId},
                    {"client_secret", ServiceSettings::ClientSecret()},
                    {"external_token", Owner().GetDevice().UniqueId()},
                    {"provider", "guest"}});
  request->SetDisableCache(true);
  engine::Log::Info("Authentication HTTP Request: " + engine::url::PathAndQuery(url));
  request->Send();
}

}  // namespace online
