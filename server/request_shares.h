#pragma once
// Whose turn it is. Requests are counted by their share (a player, or an address): one share has at most
// ConnectionLimits::shareRequests of them handled at once, and its replies not yet sent hold at most an
// eighth of ConnectionLimits::replyMemory, all replies together at most all of it. The rest wait their
// turn in order, holding no thread. Any thread may call.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/request_limits.h"

namespace server {

class RequestShares {
 public:
  // Starts a waiting request, whose turn has come; false when it waits no longer, and the turn passes on.
  // Called without a lock held, on whichever thread ended the turn before it.
  using Start = std::function<bool()>;

  // The bytes of a reply being sent, counted until this ends.
  class Charge {
   public:
    Charge(RequestShares& shares, std::string key, std::size_t bytes)
        : shares_(&shares), key_(std::move(key)), bytes_(bytes) {}
    ~Charge();
    Charge(Charge&& other) noexcept
        : shares_(std::exchange(other.shares_, nullptr)), key_(std::move(other.key_)), bytes_(other.bytes_) {}
    Charge& operator=(Charge&&) = delete;

   private:
    RequestShares* shares_;
    std::string key_;
    std::size_t bytes_;
  };

  explicit RequestShares(const ConnectionLimits& limits) : limits_(limits) {}

  // True when the request may be handled now, which Leave() ends; else `start` is called at its turn.
  bool Enter(const std::string& key, Start start);
  // A handled request has its reply; the share's next request may start.
  void Leave(const std::string& key);
  // Counts a reply of that many bytes. Nothing when it does not fit now and `again` is given: then the
  // request is first in its share's line, and `again` is called once the reply fits. A reply without
  // `again` (its request cannot be handled twice) is always counted.
  std::optional<Charge> Count(const std::string& key, std::size_t bytes, Start again);

  // For tests and probes.
  std::size_t UnsentBytes() const;

 private:
  struct Waiting {
    Start start;
    std::size_t replyBytes = 0;  // of a reply that did not fit, which it waits for room for
  };
  struct Share {
    std::size_t handled = 0;
    std::size_t unsent = 0;
    std::deque<Waiting> waiting;
  };

  bool Fits(const Share& share, std::size_t bytes) const;
  // Takes the turns that are free now; their starts are to be called without the lock.
  void Turns(const std::string& key, std::vector<std::pair<std::string, Start>>& starts);
  void Forget(const std::string& key);
  void Run(std::vector<std::pair<std::string, Start>> starts);
  void Release(const std::string& key, std::size_t bytes);

  const ConnectionLimits& limits_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Share> shares_;
  std::size_t unsent_ = 0;
  // The shares whose first waiting request waits for room for its reply.
  std::set<std::string> waitingForRoom_;
};

}  // namespace server
