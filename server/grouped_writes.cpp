/*
 * Gathers writes from many threads into shared transactions. Callers queue a pointer to their
 * write; one of them becomes the storer and runs the queue while the others sleep until theirs is
 * done. The mutex guards the queue and the flags, and is released while the database works, so
 * that new writes can queue meanwhile.
 */
#include "server/grouped_writes.h"

#include <utility>
#include <vector>

#include "server/database.h"

namespace server {
namespace {
// How long a caller goes on storing the short writes of others after its own, and which are short.
constexpr auto kStoringFor = std::chrono::microseconds(500);
constexpr std::size_t kShortBytes = 64 << 10;
}  // namespace

void GroupedWrites::Store(const Write& write, std::size_t bytes) {
  // Lives on the caller's stack while the queue points to it, so the caller must not leave before
  // it is done.
  Pending mine{write, bytes, nullptr, false};
  std::unique_lock lock(mutex_);
  waiting_.push_back(&mine);
  while (storing_ && !mine.done) stored_.wait(lock);
  // Awake and not done means that nobody is storing, so this caller takes over.
  if (!mine.done) {
    storing_ = true;
    const auto until = std::chrono::steady_clock::now() + kStoringFor;
    for (std::deque<Pending*> group = NextGroup(true); !group.empty(); group = NextGroup(false)) {
      lock.unlock();
      StoreGroup(group);
      lock.lock();
      // Set under the lock; once it is released, the owner may return and its Pending is gone.
      for (Pending* pending : group) pending->done = true;
      stored_.notify_all();
      if (std::chrono::steady_clock::now() >= until) break;
    }
    storing_ = false;
    stored_.notify_all();  // one of those left stores next
  }
  if (mine.failure) std::rethrow_exception(mine.failure);
}

std::size_t GroupedWrites::Waiting() {
  const std::lock_guard lock(mutex_);
  return waiting_.size();
}

std::deque<GroupedWrites::Pending*> GroupedWrites::NextGroup(bool own) {
  if (own) return std::exchange(waiting_, {});
  std::deque<Pending*> group;
  std::erase_if(waiting_, [&](Pending* pending) {
    if (pending->bytes > kShortBytes) return false;
    group.push_back(pending);
    return true;
  });
  return group;
}

void GroupedWrites::StoreGroup(const std::deque<Pending*>& group) {
  std::vector<Pending*> left(group.begin(), group.end());
  // Each failed write costs one more round. If B of A, B and C throws, the transaction rolls back,
  // and A and C run again in a new one.
  while (!left.empty()) {
    Pending* running = nullptr;
    try {
      Transaction transaction(database_);
      for (Pending* pending : left) {
        running = pending;
        pending->write(transaction);
      }
      // From here a failure belongs to the commit, not to a single write.
      running = nullptr;
      transaction.Commit();
      return;
    } catch (...) {
      if (!running) {  // the transaction failed, and every write in it
        for (Pending* pending : left) pending->failure = std::current_exception();
        return;
      }
      running->failure = std::current_exception();
      std::erase(left, running);
    }
  }
}

}  // namespace server
