#pragma once
#include <string>

namespace foundation {

// What the foundation's requests need of the player's account.
class AccountPort {
 public:
  virtual ~AccountPort() = default;
  // The stored bearer token; empty when nobody is signed in.
  virtual std::string Token() const { return {}; }
};

}  // namespace foundation
