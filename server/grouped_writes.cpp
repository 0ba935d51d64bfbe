#include "server/grouped_writes.h"

#include <semaphore>
#include <utility>
#include <vector>

#include "server/database.h"

namespace server {

GroupedWrites::GroupedWrites(Database& database)
    : database_(database), storing_([this](std::stop_token stop) { StoreAll(stop); }) {}

GroupedWrites::~GroupedWrites() {
  storing_.request_stop();
  storing_.join();
}

void GroupedWrites::Store(Write write, Stored stored) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(write), std::move(stored)});
  }
  arrived_.notify_one();
}

void GroupedWrites::Store(const Write& write) {
  std::binary_semaphore done{0};
  std::exception_ptr failure;
  Store(write, [&](std::exception_ptr thrown) {
    failure = thrown;
    done.release();
  });
  done.acquire();
  if (failure) std::rethrow_exception(failure);
}

std::size_t GroupedWrites::Waiting() {
  const std::lock_guard lock(mutex_);
  return waiting_.size();
}

void GroupedWrites::StoreAll(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    arrived_.wait(lock, stop, [this] { return !waiting_.empty(); });
    if (waiting_.empty()) return;  // asked to stop, and nothing is left
    std::deque<Pending> group = std::exchange(waiting_, {});
    lock.unlock();
    StoreGroup(group);
    for (Pending& pending : group) pending.stored(pending.failure);
    group.clear();  // what the writes hold goes before the next group
    lock.lock();
  }
}

void GroupedWrites::StoreGroup(std::deque<Pending>& group) {
  std::vector<Pending*> left;
  for (Pending& pending : group) left.push_back(&pending);
  while (!left.empty()) {
    Pending* running = nullptr;
    try {
      Transaction transaction(database_);
      for (Pending* pending : left) {
        running = pending;
        pending->write(transaction);
      }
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
