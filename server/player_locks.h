#pragma once
// One lock for each player, there while anyone holds or waits for it, so that one player's waits never
// hold up another's.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class PlayerLocks {
  struct Entry {
    std::mutex mutex;
    std::size_t users = 0;  // holding or waiting
  };

 public:
  class Held {
   public:
    Held(PlayerLocks& locks, std::string userId, Entry& entry);
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    PlayerLocks& locks_;
    const std::string userId_;
    Entry& entry_;
  };

  // Waits while another holds the player's lock.
  [[nodiscard]] Held Lock(const std::string& userId);

 private:
  std::mutex mutex_;
  // Its elements stay where they are while others come and go.
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace server
