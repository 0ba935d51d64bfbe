#pragma once
#include <optional>
#include <string>

namespace data {

struct Authentication {
  struct User {
    std::string Email;
    std::string DisplayName;
    std::string PhotoUrl;
    std::string ProviderId;
    std::string UserId;
    std::string ExternalId;
  };
  struct Data {
    std::string token;
    User user;
  };
};

// The online services' sign-in. By default nobody signs in.
class SignInPort {
 public:
  static constexpr int kNoPlatform = -1;

  virtual ~SignInPort() = default;

  // The sign-in made during this run, if any.
  virtual std::optional<Authentication::Data> Auth() const { return std::nullopt; }
  // Signs out of the social platform of the stored sign-in.
  virtual void Logout() {}
  // Of the stored sign-in: 0 Facebook, 1 Google, 2 Apple; kNoPlatform for a guest or nobody.
  virtual int GetPlatformID() const;
  // Tells the audio switches and the screens that the account's data has changed.
  virtual void UpdateDataAll();
};

}  // namespace data
