#pragma once
// Records under text keys, where the empty key stands for a generated one: "1", "2", ...
#include <map>
#include <memory>
#include <string>

namespace foundation {

template <class Record>
class KeyedRecords {
 public:
  // The key itself or, for the empty key, the next generated one.
  std::string NewKey(const std::string& key) { return key.empty() ? std::to_string(++sign_) : key; }
  std::shared_ptr<Record> GetOrCreate(const std::string& key) {
    auto& record = records_[key];
    if (!record) record = std::make_shared<Record>();
    return record;
  }

  // Here the empty key is the one generated last.
  std::shared_ptr<Record> Find(const std::string& key) const {
    const auto found = records_.find(Resolve(key));
    return found == records_.end() ? nullptr : found->second;
  }
  void Remove(const std::string& key) { records_.erase(Resolve(key)); }

  const std::map<std::string, std::shared_ptr<Record>>& All() const { return records_; }

 private:
  std::string Resolve(const std::string& key) const { return key.empty() ? std::to_string(sign_) : key; }

  std::map<std::string, std::shared_ptr<Record>> records_;
  int sign_ = 0;
};

}  // namespace foundation
