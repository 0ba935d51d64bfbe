#pragma once
// The sizes of the service's database files, for the service benchmarks.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace bench_support {

inline double FileMb(const std::filesystem::path& file) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<double>(bytes) / (1 << 20);
}

// The longest the database's write-ahead log grows while this lives, looked at every 20 ms.
class LogWatch {
 public:
  explicit LogWatch(const std::filesystem::path& database)
      : log_(database.string() + "-wal"), thread_([this](std::stop_token stop) {
          while (!stop.stop_requested()) {
            const double mb = FileMb(log_);
            for (double seen = maxMb_; mb > seen && !maxMb_.compare_exchange_weak(seen, mb);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}

  double MaxMb() const { return std::max(maxMb_.load(), FileMb(log_)); }

 private:
  const std::filesystem::path log_;
  std::atomic<double> maxMb_ = 0;
  std::jthread thread_;
};

}  // namespace bench_support
