/*
 * Enter() gives a request its turn or queues it, Count() charges its reply, and Leave() and the
 * end of a Charge free what others wait for. State changes under one mutex, while the waiting
 * starts are gathered there and called after it is released, since they may come back into this
 * class. Each turn taken needs one Leave().
 */
#include "server/request_shares.h"

namespace server {
namespace {
// One share holds at most this part of the reply memory.
constexpr std::size_t kSharesOfReplyMemory = 8;
}  // namespace

RequestShares::Charge::~Charge() {
  if (shares_) shares_->Release(key_, bytes_);
}

bool RequestShares::Enter(const std::string& key, Start start) {
  const std::lock_guard lock(mutex_);
  Share& share = shares_[key];
  if (share.waiting.empty() && share.handled < limits_.shareRequests) {
    ++share.handled;
    return true;
  }
  share.waiting.push_back({std::move(start), 0});
  return false;
}

void RequestShares::Leave(const std::string& key) {
  std::vector<std::pair<std::string, Start>> starts;
  {
    const std::lock_guard lock(mutex_);
    --shares_.at(key).handled;
    Turns(key, starts);
    Forget(key);
  }
  Run(std::move(starts));
}

std::optional<RequestShares::Charge> RequestShares::Count(const std::string& key, std::size_t bytes, Start again) {
  const std::lock_guard lock(mutex_);
  Share& share = shares_.at(key);
  if (!again || Fits(share, bytes)) {
    share.unsent += bytes;
    unsent_ += bytes;
    return Charge(*this, key, bytes);
  }
  // Goes ahead of the share's other requests, but keeps its present turn until Leave().
  share.waiting.push_front({std::move(again), bytes});
  return std::nullopt;
}

std::size_t RequestShares::UnsentBytes() const {
  const std::lock_guard lock(mutex_);
  return unsent_;
}

bool RequestShares::Fits(const Share& share, std::size_t bytes) const {
  // With 256 MiB of reply memory, a share's part is 32 MiB.
  if (bytes <= limits_.shortReplyBytes) return true;
  // A share that holds nothing may have one reply larger than its part.
  return unsent_ + bytes <= limits_.replyMemory &&
         (share.unsent == 0 || share.unsent + bytes <= limits_.replyMemory / kSharesOfReplyMemory);
}

void RequestShares::Turns(const std::string& key, std::vector<std::pair<std::string, Start>>& starts) {
  Share& share = shares_.at(key);
  waitingForRoom_.erase(key);
  while (share.handled < limits_.shareRequests && !share.waiting.empty()) {
    Waiting& first = share.waiting.front();
    // A first request without room holds back those behind it, which keeps the share's order.
    if (first.replyBytes > 0 && !Fits(share, first.replyBytes)) {
      waitingForRoom_.insert(key);
      return;
    }
    ++share.handled;
    starts.emplace_back(key, std::move(first.start));
    share.waiting.pop_front();
  }
}

void RequestShares::Forget(const std::string& key) {
  const auto found = shares_.find(key);
  // A share stays while a reply is unsent, so that Release() still finds it after the last
  // Leave().
  if (found->second.handled == 0 && found->second.unsent == 0 && found->second.waiting.empty()) shares_.erase(found);
}

void RequestShares::Run(std::vector<std::pair<std::string, Start>> starts) {
  // The turn was counted before the call, so a start that declines must give it back, which may
  // start the next in line.
  for (auto& [key, start] : starts)
    if (!start()) Leave(key);
}

void RequestShares::Release(const std::string& key, std::size_t bytes) {
  if (bytes == 0) return;  // nothing held, and its share may be gone
  std::vector<std::pair<std::string, Start>> starts;
  {
    const std::lock_guard lock(mutex_);
    // Both sums drop before Turns(), as Fits() reads them. The loop below goes over a copy because
    // Turns() changes the set.
    shares_.at(key).unsent -= bytes;
    unsent_ -= bytes;
    Turns(key, starts);
    // Room that this share held may be what another waits for.
    for (const std::string& other : std::set(waitingForRoom_)) Turns(other, starts);
    Forget(key);
  }
  Run(std::move(starts));
}

}  // namespace server
