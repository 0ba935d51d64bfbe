/*
 * Listens to the log from construction on and keeps entries other than Info until Take is called.
 * Take empties the list and ends the holding under one lock, so a message from another thread is
 * either in the result or not held at all.
 */
#include "engine/early_log.h"

#include <mutex>
#include <utility>

namespace engine {

struct EarlyLog::Held {
  static constexpr std::size_t kMaxEntries = 100;

  std::mutex mutex;
  bool holding = true;
  std::vector<Entry> entries;
};

EarlyLog::EarlyLog()
    : held_(std::make_shared<Held>()),
      listenerId_(Log::AddListener([held = held_](LogType type, const std::string& message, const std::string&) {
        if (type == LogType::Info) return;
        const std::lock_guard lock(held->mutex);
        // When the list is full, the newest are dropped and the first ones stay.
        if (held->holding && held->entries.size() < Held::kMaxEntries) held->entries.push_back({type, message});
      })) {}

EarlyLog::~EarlyLog() { Log::RemoveListener(listenerId_); }

std::vector<EarlyLog::Entry> EarlyLog::Take() {
  const std::lock_guard lock(held_->mutex);
  held_->holding = false;
  return std::exchange(held_->entries, {});
}

}  // namespace engine
