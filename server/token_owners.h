#pragma once
// The players of bearer tokens verified lately, so that a request can be counted in its player's share
// before it is handled. It only says whose turn a request takes, never whom it may act for: a token
// that has ended since is still refused by its handler. Keeps a hash of each token, not the token.
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class TokenOwners {
 public:
  // Beyond that many, one remembered before is forgotten for each new one.
  explicit TokenOwners(std::size_t most = 1 << 16) : most_(most) {}

  void Remember(const std::string& token, const std::string& userId);
  // Nothing for a token not verified lately.
  std::optional<std::string> OwnerOf(const std::string& token) const;

 private:
  const std::size_t most_;
  mutable std::mutex mutex_;
  std::unordered_map<std::size_t, std::string> owners_;
};

}  // namespace server
