#pragma once
// Named chains of callbacks that run one step at a time. The empty key stands for the key generated last.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

class LinearTriggerOne {
 public:
  LinearTriggerOne& Push(std::function<void()> func);
  LinearTriggerOne& Prepend(std::function<void()> func);
  // Runs the next callback, if there is one.
  void Next();
  // Clear forgets the callbacks, Init the position.
  void Clear() { methods_.clear(); }
  void Init() { index_ = 0; }

  std::string key;

 private:
  std::size_t index_ = 0;
  std::vector<std::function<void()>> methods_;
};

class LinearTrigger {
 public:
  // The empty key generates a new one. A known chain loses its callbacks but keeps its position.
  static std::shared_ptr<LinearTriggerOne> Create(const std::string& key = "");
  static void Clear(const std::string& key = "");
  static void Clear(const LinearTriggerOne& one) { Clear(one.key); }
  static void Push(std::function<void()> func, const std::string& key = "");
  static void Prepend(std::function<void()> func, const std::string& key = "");
  static void Next(const std::string& key = "");
};

}  // namespace foundation
