#include "platform/desktop/device_stand_ins.h"

#include <cctype>

#include "engine/engine.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "platform/bridges/android_classes.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/share_panel.h"

namespace platform::desktop {
namespace {

using engine::native::Arg;
using engine::native::Args;
using engine::native::NativeBridge;
using engine::native::NativeObject;
using engine::native::Value;

// Seconds that an unscripted headless answer takes.
constexpr double kAnswerDelay = 0.3;

}  // namespace

void GameActivityStandIn::Register() {
  auto activity = std::make_shared<NativeObject>(android::kGameActivity);
  activity->Define("getCountryZipCode", [this](const Args&) -> Value {
    // Read at each call, so a changed CountryCode counts from the next call on. An empty code is
    // still recorded, but the caller gets an empty Value and not an empty string.
    const std::string code = engine::Service<engine::Settings>().Get("CountryCode");
    Record("getCountryZipCode", code);
    if (code.empty()) return {};
    return code;
  });
  // "facebook" yields the methods FacebookLogin and FacebookLogout. The lambdas may keep the bare
  // `platform` pointer after the loop because it points at a string literal; `name` is a local and
  // has to be copied.
  for (const char* platform : {"facebook", "google"}) {
    // One side must be a std::string, or == would compare two addresses and not the text.
    const std::string name = platform == std::string("facebook") ? "Facebook" : "Google";
    activity->Define(name + "Login", [this, platform](const Args&) {
      Login(platform);
      return Value{};
    });
    // Only recorded: no message follows a logout.
    activity->Define(name + "Logout", [this, name](const Args&) {
      Record(name + "Logout");
      return Value{};
    });
  }
  NativeBridge::Instance().Register(android::kGameActivity).SetField("instance", activity);
}

// For "google" and "ben" this gives "login|succ|google|google-ben|Ben". An empty account skips the
// capital letter, since there is no first character to change; the cast to unsigned char is there
// because toupper is undefined for negative values.
std::string GameActivityStandIn::SuccessReply(const std::string& platform, const std::string& account) {
  std::string name = account;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "login|succ|" + platform + "|" + platform + "-" + account + "|" + name;
}

void GameActivityStandIn::Login(const std::string& platform) {
  Record(platform == "google" ? "GoogleLogin" : "FacebookLogin", platform);
  // The script is checked first, so a scripted answer replaces the panel even where a window
  // shows. Unscripted and headless, "google" gets "login|fail|google" after 0.3 seconds.
  if (HasScript("LoginCall") || engine::Engine::Current().GetBackend().Headless())
    return Answer(kLoginObject, "LoginCall", "login|fail|" + platform, kAnswerDelay);
  // The panel answers long after this call has returned, so the callback owns a copy of
  // `platform`. An empty account means Cancel and is sent as the same failure text as the headless
  // answer.
  ShowLoginPanel(platform, [platform](const std::string& account) {
    NativeBridge::Instance().SendMessage(kLoginObject, "LoginCall",
                                         account.empty() ? "login|fail|" + platform : SuccessReply(platform, account));
  });
}

void HapticsStandIn::Register() {
  auto& haptics = NativeBridge::Instance().Register(android::kHaptics);
  haptics.DefineStatic("isSupported", [this](const Args&) -> Value {
    // Only the exact text "1" counts; "true" or an unset value means no haptics.
    const bool supported = engine::Service<engine::Settings>().Get("Haptics") == "1";
    Record("isSupported", supported ? "true" : "false");
    return supported;
  });
  haptics.DefineStatic("impact", [this](const Args& args) {
    Record("impact", Arg<std::string>(args, 0));
    return Value{};
  });
}

std::vector<std::string> HapticsStandIn::Impacts() const {
  std::vector<std::string> out;
  for (const Call& call : CallsOf("impact")) out.push_back(call.name);
  return out;
}

void FacebookStandIn::Register() {
  auto object = std::make_shared<NativeObject>(android::kFacebook);
  object->Define("initialize", [this](const Args&) {
    Record("initialize");
    return Value{};
  });
  object->Define("logAppEvent", [this](const Args& args) {
    // The method is called in two forms: name, value, parameters, or name, parameters. The count
    // decides whether index 1 is the value to sum or already the parameters.
    if (args.size() >= 3)
      Record("logAppEvent", Arg<std::string>(args, 0),
             {{"valueToSum", Arg<double>(args, 1)}, {"parameters", PropertiesArg(args, 2)}});
    else
      Record("logAppEvent", Arg<std::string>(args, 0), PropertiesArg(args, 1));
    return Value{};
  });
  object->Define("shareLink", [this](const Args& args) {
    ShareLink(Arg<std::string>(args, 0), Arg<std::string>(args, 1));
    return Value{};
  });
  // The sign-in of the game goes through the game activity; these answer that nobody is signed in.
  struct Reply {
    const char* method;
    const char* reply;
    const char* text;
  };
  // `r` is captured by copy, as the list ends with the loop. The replies go through Answer, so a
  // script for "OnCompleteLogin", for instance, can replace the failure.
  for (const Reply r : {Reply{"login", "OnCompleteLogin", "fail"},
                        Reply{"getUserInfo", "OnGetUserInfo", R"({"Name":"","Status":"fail"})"},
                        Reply{"getFriends", "OnGetFriends", R"({"Data":"","Status":"fail"})"}})
    object->Define(r.method, [this, r](const Args&) {
      Record(r.method);
      Answer(kObject, r.reply, r.text, kAnswerDelay);
      return Value{};
    });
  for (const char* method : {"autoLogin", "logout"})
    object->Define(method, [this, method](const Args&) {
      Record(method);
      return Value{};
    });
  object->Define("getUserID", [this](const Args&) -> Value {
    Record("getUserID");
    return std::string();
  });
  NativeBridge::Instance().Register(android::kFacebook).SetInstance(std::move(object));
}

void FacebookStandIn::ShareLink(const std::string& link, const std::string& quote) {
  Record("shareLink", link, {{"quote", quote}});
  // Unlike a login, a headless share without a script succeeds.
  if (HasScript("OnShare") || engine::Engine::Current().GetBackend().Headless())
    return Answer(kObject, "OnShare", "success", kAnswerDelay);
  ShowSharePanel(link, quote, [](bool shared) {
    NativeBridge::Instance().SendMessage(kObject, "OnShare", shared ? "success" : "fail");
  });
}

}  // namespace platform::desktop
