// Each player's lock: a second caller for a held player waits without a thread and runs when the lock is
// freed, on the thread that frees it, while other players go on.
#include "server/player_locks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using server::PlayerLocks;

TEST(PlayerLocks, ACallerForAHeldPlayerRunsOnceTheLockIsFreedWhileOthersGoOn) {
  PlayerLocks locks;
  std::vector<std::string> ran;
  std::optional<PlayerLocks::Held> first, second;
  std::thread::id secondRanOn;
  locks.Lock("ann", [&](PlayerLocks::Held held) {
    ran.push_back("ann 1");
    first.emplace(std::move(held));
  });
  locks.Lock("ann", [&](PlayerLocks::Held held) {
    ran.push_back("ann 2");
    secondRanOn = std::this_thread::get_id();
    second.emplace(std::move(held));
  });
  locks.Lock("ann", [&](PlayerLocks::Held) { ran.push_back("ann 3"); });
  locks.Lock("bob", [&](PlayerLocks::Held) { ran.push_back("bob"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"ann 1", "bob"})) << "ann's others wait; bob does not";

  std::thread::id freedOn;
  std::jthread([&] {
    freedOn = std::this_thread::get_id();
    first.reset();
  }).join();
  EXPECT_EQ(ran, (std::vector<std::string>{"ann 1", "bob", "ann 2"}));
  EXPECT_EQ(secondRanOn, freedOn) << "run by the thread that freed the lock";
  second.reset();
  EXPECT_EQ(ran, (std::vector<std::string>{"ann 1", "bob", "ann 2", "ann 3"}));

  locks.Lock("ann", [&](PlayerLocks::Held) { ran.push_back("ann 4"); });
  EXPECT_EQ(ran.back(), "ann 4") << "a freed lock is taken at once";
}

}  // namespace
