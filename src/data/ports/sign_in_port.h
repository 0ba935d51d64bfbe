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
  virtual ~SignInPort() = default;

  // The sign-in made during this run, if any.
  virtual std::optional<Authentication::Data> Auth() const { return std::nullopt; }
  // Signs out of the social platform of the stored sign-in.
  virtual void Logout() {}
};

}  // namespace data
