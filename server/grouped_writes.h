#pragma once
// Writes that arrive while others are being stored are stored together, one after another, by the
// caller that is storing already: many small writes take the writer once and commit together, and none
// waits for a thread that sleeps. Once its own is stored, that caller goes on for a moment with the short
// writes that have come meanwhile, never with a long one. Each write still lands whole or not at all, and
// its caller goes on only once it is committed. Any thread may write; the writes of one group must not
// touch the same rows.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

namespace server {

class Database;
class Statements;

class GroupedWrites {
 public:
  // Its statements, and nothing else: it may run again, in a later transaction, when another write of
  // its group fails.
  using Write = std::function<void(Statements&)>;

  explicit GroupedWrites(Database& database) : database_(database) {}

  // Returns once the write, of about that many bytes, is committed; throws what the write threw (then
  // none of it is stored), or what its transaction threw.
  void Store(const Write& write, std::size_t bytes);

  // The writes waiting to be stored, for tests.
  std::size_t Waiting();

 private:
  struct Pending {
    const Write& write;
    std::size_t bytes;
    std::exception_ptr failure;
    bool done = false;
  };

  // Stores the group: those that fail are left out, and the rest stored again without them.
  void StoreGroup(const std::deque<Pending*>& group);
  // The waiting writes of the next group; after its own, a caller takes only the short ones.
  std::deque<Pending*> NextGroup(bool own);

  Database& database_;
  std::mutex mutex_;
  std::condition_variable stored_;
  std::deque<Pending*> waiting_;
  bool storing_ = false;
};

}  // namespace server
