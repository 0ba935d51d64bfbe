#include "online/login/own_server_login.h"

#include <nlohmann/json.hpp>

#include "data/sync/guest_login_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "engine/web/wire_json.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_settings.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "online/login/data_center_login_mgr.h"

namespace online {
namespace {

using data::Authentication;
using engine::native::NativeBridge;
using foundation::ServiceSettings;
using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key) {
  static const Json kNull;
  if (!object.is_object()) return kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

std::string Text(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace

std::string PlatformWord(PlatformType platform) {
  switch (platform) {
    case PlatformType::Facebook: return "facebook";
    case PlatformType::Google: return "google";
    case PlatformType::Apple: return "apple";
    case PlatformType::Guest: return "guest";
    default: return "";
  }
}

// The reply holds the token, so neither it nor a parser's quote of it is logged.
std::optional<Authentication::Data> ReadTokenReply(const engine::WebResponse* response) {
  if (!response || !response->IsSuccess()) {
    engine::Log::Warning("Sign-in got no reply from /connect/token");
    return std::nullopt;
  }
  const Json reply = engine::wire_json::Parse(response->text);
  const Json& code = Member(reply, "code");
  if (code != 1) {
    engine::Log::Error(foundation::Format("Request own server code:{0} error:{1}", code.dump(), Text(reply, "msg")));
    return std::nullopt;
  }
  const Json& account = Member(reply, "data");
  const Json& user = Member(account, "user");
  const Authentication::Data auth{Text(account, "token"),
                                  {Text(user, "Email"), Text(user, "DisplayName"), Text(user, "PhotoUrl"),
                                   Text(user, "ProviderId"), Text(user, "UserId"), Text(user, "ExternalId")}};
  if (auth.token.empty() || auth.user.UserId.empty()) {
    engine::Log::Error("/connect/token: the reply holds no token or user id");
    return std::nullopt;
  }
  return auth;
}

PlatformReply ParsePlatformReply(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() < 4) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string::npos) break;
    fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(text.substr(start));
  PlatformReply reply;
  if (fields.size() > 2)
    reply.platform = fields[2] == "facebook" ? PlatformType::Facebook
                     : fields[2] == "google" ? PlatformType::Google
                                             : PlatformType::Apple;
  if (fields.size() > 1 && fields[1] == "succ") {
    if (fields.size() < 4 || fields[3].empty()) {
      engine::Log::Error("LoginManager.LoginCall: a success without a token is a failure");
      return reply;
    }
    reply.succeeded = true;
    reply.token = fields[3];
    if (fields.size() > 4) reply.name = fields[4];
  }
  return reply;
}

void OwnServerLogin::Init() {
  Object().SetName("LoginManager");
  engine::Engine& engine = engine::Engine::Current();
  engine::SceneObject* object = engine.Find(kReceiverObject);
  if (!object) {
    object = engine.CreateObject(kReceiverObject);
    engine.MakePersistent(object);
  }
  auto* receiver = object->GetComponent<engine::native::NativeReceiver>();
  if (!receiver) receiver = object->AddComponent<engine::native::NativeReceiver>();
  receiver->On("LoginCall", [](const std::string& text) {
    if (OwnServerLogin* login = InstanceOrNull()) login->LoginCall(text);
  });
}

void OwnServerLogin::Login(PlatformType type, LoginCallback onLogin) {
  if (cType_ != PlatformType::None) return;
  if (type == PlatformType::Guest) {
    onLoginCallback_ = std::move(onLogin);
    cType_ = PlatformType::Guest;
    return LoginGuest();
  }
  if (type != PlatformType::Facebook && type != PlatformType::Google) return;  // no Apple sign-in here
  if (login_) return;
  onLoginCallback_ = std::move(onLogin);
  login_ = true;
  AbortGuestSignIn();
  Mask(true);
  cType_ = type;
  awaitingPlatform_ = true;
  StopAnswerTimer();
  answerTimer_ = foundation::TimeManager::Instance().SetupAlert(kPlatformAnswerSeconds, this, [this] {
    answerTimer_ = -1;
    if (!awaitingPlatform_) return;
    engine::Log::Error("LoginManager: the platform did not answer the sign-in");
    OnPlatformResult({.succeeded = false, .platform = cType_, .token = {}, .name = {}});
  });
  CallActivity(type == PlatformType::Google ? "GoogleLogin" : "FacebookLogin");
}

void OwnServerLogin::LoginCall(const std::string& text) {
  if (!awaitingPlatform_) {
    engine::Log::Warning("LoginManager.LoginCall: no sign-in awaits a reply; dropped");
    return;
  }
  const PlatformReply reply = ParsePlatformReply(text);
  if (reply.platform != cType_) {
    engine::Log::Warning("LoginManager.LoginCall: a reply of another platform; dropped");
    return;
  }
  OnPlatformResult(reply);
}

void OwnServerLogin::OnPlatformResult(const PlatformReply& reply) {
  awaitingPlatform_ = false;
  StopAnswerTimer();
  if (reply.succeeded) return PostToken(reply.token, reply.platform, true);
  login_ = false;
  FailBeforeReply();
}

void OwnServerLogin::LoginGuest() {
  foundation::DispatcherMgr::Emit("Guest_Login", data::GuestLoginState::Start);
  PostToken(Owner().GetDevice().UniqueId(), PlatformType::Guest, false);
}

void OwnServerLogin::PostToken(const std::string& externalToken, PlatformType platform, bool withGuest) {
  const std::string url = ServiceSettings::Url("/connect/token");
  if (url.empty()) return FailBeforeReply();
  const bool guest = platform == PlatformType::Guest;
  const auto finished = [self = engine::Handle(this), guest](engine::WebRequest& request) {
    if (!self) return;
    const bool aborted = guest && self->guestAborted_;
    if (guest) self->signReqGuest_.reset();
    self->OnTokenReply(request.Response(), aborted || request.State() == engine::WebRequestState::Aborted);
  };
  const auto request = engine::WebRequest::Create(engine::HttpMethod::Post, url, finished);
  std::vector<std::pair<std::string, std::string>> form = {{"grant_type", "external"},
                                                           {"scope", "all.full_access"},
                                                           {"client_id", OwnClientId},
                                                           {"client_secret", ServiceSettings::ClientSecret()},
                                                           {"external_token", externalToken},
                                                           {"provider", PlatformWord(platform)}};
  if (withGuest) form.emplace_back("guest_external_token", Owner().GetDevice().UniqueId());
  request->SetForm(form);
  request->SetDisableCache(true);
  engine::Log::Info("Authentication HTTP Request: " + engine::url::PathAndQuery(url));
  if (guest) {
    signReqGuest_ = request;
    guestAborted_ = false;
  }
  request->Send();
}

void OwnServerLogin::OnTokenReply(const engine::WebResponse* response, bool aborted) {
  if (aborted) {
    cType_ = PlatformType::None;
    if (onLoginCallback_) onLoginCallback_(PlatformType::Abort, 0, std::nullopt);
    return;
  }
  if (!response || !response->IsSuccess()) {
    engine::Log::Warning("Sign-in got no reply from /connect/token");
    return FailBeforeReply();
  }
  const PlatformType platform = std::exchange(cType_, PlatformType::None);
  if (onLoginCallback_) onLoginCallback_(platform, 1, ReadTokenReply(response));
}

void OwnServerLogin::FailBeforeReply() {
  Mask(false);
  const PlatformType platform = std::exchange(cType_, PlatformType::None);
  if (onLoginCallback_) onLoginCallback_(platform, 0, std::nullopt);
}

void OwnServerLogin::AbortGuestSignIn() {
  DataCenterLoginMgr::I().AbortSignIn();
  if (signReqGuest_) {
    guestAborted_ = true;
    signReqGuest_->Abort();
  }
}

void OwnServerLogin::Logout(int platformID) {
  if (platformID == 1) CallActivity("GoogleLogout");
  if (platformID == 0) CallActivity("FacebookLogout");
  login_ = false;
}

void OwnServerLogin::CallActivity(const char* method) const {
  NativeBridge& bridge = NativeBridge::Instance();
  if (!bridge.FindClass(kGameActivity)) {
    engine::Log::Warning(std::string("LoginManager: no game activity for ") + method);
    return;
  }
  const engine::native::Value activity = bridge.GetStatic(kGameActivity, "instance");
  if (const auto* object = std::get_if<std::shared_ptr<engine::native::NativeObject>>(&activity); object && *object)
    bridge.Call(*object, method);
}

void OwnServerLogin::StopAnswerTimer() {
  if (answerTimer_ >= 0) foundation::TimeManager::Instance().CancelAlert(answerTimer_);
  answerTimer_ = -1;
}

}  // namespace online
