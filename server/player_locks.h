#pragma once
// One lock for each player, there while anyone holds or waits for it, so that one player's waits never
// hold up another's. A caller that finds it held waits without a thread: the one that frees it runs it.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class PlayerLocks {
 public:
  // The lock while it lives; its end frees it, or hands it to the first that waits for it.
  class Held {
   public:
    Held(Held&& other) noexcept;
    Held& operator=(Held&&) = delete;
    ~Held();

   private:
    friend class PlayerLocks;
    Held(PlayerLocks& locks, std::string userId) : locks_(&locks), userId_(std::move(userId)) {}

    PlayerLocks* locks_;
    std::string userId_;
  };
  using Then = std::function<void(Held)>;

  // Runs `then` with the player's lock held: now, on this thread, or on the thread that frees it for it.
  void Lock(const std::string& userId, Then then);

 private:
  void Free(const std::string& userId);

  std::mutex mutex_;
  // The players whose lock is held, with those that wait for it.
  std::unordered_map<std::string, std::deque<Then>> held_;
};

}  // namespace server
