#pragma once
// Runs one sign-in at a time: a guest's device id, or a Facebook or Google token from the game activity, is
// exchanged at /connect/token for an account token.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/ports/sign_in_port.h"
#include "foundation/singletons/node_singleton.h"

namespace engine {
struct WebResponse;
class WebRequest;
}  // namespace engine

namespace online {

enum class PlatformType { Facebook = 0, Google = 1, Apple = 2, Guest = 3, None = 4, Abort = 5 };

// "facebook", "google", "apple", "guest"; empty for the others.
std::string PlatformWord(PlatformType platform);

// The account in a successful reply of /connect/token: code 1 with a token and a user id. None otherwise.
std::optional<data::Authentication::Data> ReadTokenReply(const engine::WebResponse* response);

// The game activity's text reply "login|succ|<platform>|<token>|<name>" or "login|fail|<platform>".
struct PlatformReply {
  bool succeeded = false;
  PlatformType platform = PlatformType::Apple;
  std::string token;
  std::string name;
};
PlatformReply ParsePlatformReply(const std::string& text);

class OwnServerLogin final : public foundation::NodeSingleton<OwnServerLogin> {
 public:
  static constexpr const char* OwnClientId = "trovix3d";
  // The object that the game activity's replies are addressed to.
  static constexpr const char* kReceiverObject = "LoginManager";
  static constexpr const char* kGameActivity = "com.keltra.framework.GameActivity";
  // A platform that has not answered by then has failed.
  static constexpr float kPlatformAnswerSeconds = 60;

  // status 1: a token reply came (the account, when it holds one); 0: the sign-in failed before one did.
  using LoginCallback =
      std::function<void(PlatformType platform, int status, std::optional<data::Authentication::Data> reply)>;

  // Ignored while a sign-in runs, and a platform one also while a platform sign-in holds.
  void Login(PlatformType type, LoginCallback onLogin);
  void AbortGuestSignIn();
  // 0 Facebook, 1 Google: that platform's own sign-out.
  void Logout(int platformID);
  void LoginFail() { login_ = false; }
  void SetOpenMask(std::function<void(bool)> openMask) { openMask_ = std::move(openMask); }

  // The game activity's reply to a platform sign-in.
  void LoginCall(const std::string& text);

  PlatformType CType() const { return cType_; }
  bool PlatformSignedIn() const { return login_; }

 private:
  void Init() override;
  void LoginGuest();
  void OnPlatformResult(const PlatformReply& reply);
  void PostToken(const std::string& externalToken, PlatformType platform, bool withGuest);
  void OnTokenReply(const engine::WebResponse* response, bool aborted);
  // Closes the mask, ends the sign-in and reports status 0.
  void FailBeforeReply();
  void CallActivity(const char* method) const;
  void StopAnswerTimer();
  void Mask(bool open) const {
    if (openMask_) openMask_(open);
  }

  LoginCallback onLoginCallback_;
  PlatformType cType_ = PlatformType::None;
  bool login_ = false;
  // A platform reply is awaited; only the first one counts.
  bool awaitingPlatform_ = false;
  int answerTimer_ = -1;
  std::shared_ptr<engine::WebRequest> signReqGuest_;
  bool guestAborted_ = false;
  std::function<void(bool)> openMask_;
};

}  // namespace online
