/*
 * Wraps the Facebook plug-in: requests go out through Call, and most answers come back later as
 * text on a receiver object. Each request with an answer puts its callback into the shared
 * Callbacks service first, and the handlers wired by Initialize pick it up by reply name.
 * Initialize must therefore have run before a reply can reach a callback. GetUserID is the
 * exception and reads its answer straight from the call.
 */
#include "platform/bridges/facebook_sdk.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "platform/bridges/android_classes.h"
#include "platform/bridges/qel_utils.h"

namespace platform {
namespace {

using engine::native::NativeBridge;

// One slot for each kind of reply, not for each request: a newer request replaces the callback of
// an older one, and a slot stays set after its reply.
struct Callbacks {
  FacebookSDK::Callback share, login, userInfo, friends;
};

engine::native::Value Call(const char* method, engine::native::Args args = {}) {
  return NativeBridge::Instance().CallInstance(android::kFacebook, method, args);
}

// The two text fields of a JSON reply; a malformed one is logged and gives empty texts.
std::pair<std::string, std::string> Fields(const std::string& text, const char* first, const char* second) {
  // With exceptions switched off, broken text parses to a discarded value, which is no object. The
  // test below thus covers broken text as well as valid JSON of another kind, such as a list.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error(std::string("FacebookSDK: malformed reply with ") + first);
    return {};
  }
  // A field that is missing or not a string gives an empty text: {"Name":"Ann","Status":1} yields
  // "Ann" and "".
  const auto field = [&](const char* name) {
    const auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  return {field(first), field(second)};
}

}  // namespace

void FacebookSDK::Initialize() {
  engine::Engine& engine = engine::Engine::Current();
  // The named object also marks that the handlers are wired, so a repeated Initialize only calls
  // the plug-in again.
  if (!engine.Find(kObject)) {
    engine::SceneObject* object = engine.CreateObject(kObject);
    engine.MakePersistent(object);
    auto* receiver = object->AddComponent<engine::native::NativeReceiver>();
    using Member = Callback Callbacks::*;
    for (const auto& [reply, member] : {std::pair<const char*, Member>{"OnShare", &Callbacks::share},
                                        {"OnCompleteLogin", &Callbacks::login},
                                        {"OnGetUserInfo", &Callbacks::userInfo},
                                        {"OnGetFriends", &Callbacks::friends}})
      receiver->On(reply, [member = member](const std::string& text) {
        if (const auto& callback = engine::Service<Callbacks>().*member) callback(text);
      });
  }
  Call("initialize");
}

void FacebookSDK::LogAppEvent(const std::string& name) { Call("logAppEvent", {name}); }

void FacebookSDK::LogAppEvent(const std::string& name, const data::AnalyticsPort::Properties& properties) {
  Call("logAppEvent", {name, JsonArgument(&properties)});
}

void FacebookSDK::LogAppEvent(const std::string& name, double valueToSum,
                              const data::AnalyticsPort::Properties& properties) {
  // The sum stands between name and properties; the three forms send one, two or three arguments.
  Call("logAppEvent", {name, valueToSum, JsonArgument(&properties)});
}

void FacebookSDK::ShareLink(const std::string& linkUrl, const std::string& quote, Callback callback) {
  engine::Service<Callbacks>().share = std::move(callback);
  Call("shareLink", {linkUrl, quote});
}

void FacebookSDK::Login(Callback callback) {
  engine::Service<Callbacks>().login = std::move(callback);
  Call("login");
}

void FacebookSDK::getUserInfo(std::function<void(const FBUserInfo&)> callback) {
  // The wrapper itself is never empty, so the handler's own test does not reveal an empty callback
  // from the caller. That is why it is tested again inside.
  engine::Service<Callbacks>().userInfo = [callback = std::move(callback)](const std::string& text) {
    auto [name, status] = Fields(text, "Name", "Status");
    if (callback) callback({std::move(name), std::move(status)});
  };
  Call("getUserInfo");
}

std::string FacebookSDK::GetUserID() {
  const auto id = Call("getUserID");
  // An answer of another type than text, such as none, gives an empty id.
  const auto* text = std::get_if<std::string>(&id);
  return text ? *text : std::string();
}

void FacebookSDK::AutoLogin() { Call("autoLogin"); }
void FacebookSDK::Logout() { Call("logout"); }

void FacebookSDK::GetFriends(std::function<void(const FBFriendsInfo&)> callback) {
  engine::Service<Callbacks>().friends = [callback = std::move(callback)](const std::string& text) {
    // Data is taken only as a JSON string; a nested list or object there comes out as an empty
    // text.
    auto [data, status] = Fields(text, "Data", "Status");
    if (callback) callback({std::move(data), std::move(status)});
  };
  Call("getFriends");
}

}  // namespace platform
