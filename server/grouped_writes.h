#pragma once
// Writes are stored by a thread of their own, in groups: those that arrive while one group is being
// stored make the next, which takes the writer once and commits together. No caller waits for another's
// write, nor holds a thread while its own waits: each is told once its write is committed, on the
// storing thread. Each write lands whole or not at all. Any thread may write; the writes of one group
// must not touch the same rows.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace server {

class Database;
class Statements;

class GroupedWrites {
 public:
  // Its statements, and nothing else: it may run again, in a later transaction, when another write of
  // its group fails.
  using Write = std::function<void(Statements&)>;
  // Told that the write is committed (no failure), or what it or its transaction threw (none of it is
  // stored then). It must not throw.
  using Stored = std::function<void(std::exception_ptr failure)>;

  explicit GroupedWrites(Database& database);
  // Stores what waits before it ends.
  ~GroupedWrites();
  GroupedWrites(const GroupedWrites&) = delete;
  GroupedWrites& operator=(const GroupedWrites&) = delete;

  // Stores the write in the next group.
  void Store(Write write, Stored stored);
  // Returns once the write is committed; throws what the write or its transaction threw.
  void Store(const Write& write);

  // The writes waiting for the next group, for tests.
  std::size_t Waiting();

 private:
  struct Pending {
    Write write;
    Stored stored;
    std::exception_ptr failure = {};
  };

  void StoreAll(std::stop_token stop);
  // Stores the group: those that fail are left out, and the rest stored again without them.
  void StoreGroup(std::deque<Pending>& group);

  Database& database_;
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<Pending> waiting_;
  std::jthread storing_;  // last, so that it ends first
};

}  // namespace server
