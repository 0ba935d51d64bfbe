#pragma once
// Named completion counters: raised per task started, lowered per task finished, calling back on the return to zero.
// The empty key stands for the key generated last; a key without a counter is ignored.
#include <functional>
#include <string>

namespace foundation {

class CounterMgr {
 public:
  // The empty key generates a new one. With `destroy` the counter is removed when it completes. Returns the key.
  static std::string Create(std::function<void()> func, const std::string& key = "", bool destroy = true);
  static void Add(const std::string& key = "");
  // Completes on the step from 1 to 0 only.
  static void Del(const std::string& key = "");
  // Completes a counter that stands at 0; answers whether it did.
  static bool Finish(const std::string& key = "");
  static int Count(const std::string& key = "");
  // Back to 0; here the empty key matches nothing.
  static void Init(const std::string& key);
  static void Clear(const std::string& key = "");
};

}  // namespace foundation
