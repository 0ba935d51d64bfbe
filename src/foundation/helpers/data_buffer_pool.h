#pragma once
// A write buffer of values addressed by field paths in a record that converts to and from JSON.
// A key is "a.b.c", or "a.b.|List<int>-2" for one element of a list of integers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace foundation {

class DataBuffer {
 public:
  using Json = nlohmann::json;

  explicit DataBuffer(std::string name) : name_(std::move(name)) {}
  virtual ~DataBuffer() = default;

  // The alias defaults to the buffer's name, "." and the key.
  void Add(const std::string& key, Json value, std::optional<std::string> alias = std::nullopt);
  void Add(const std::string& key, Json value, std::function<void()> callback);
  // Adds to the buffered value, or to the record's when none is buffered.
  void ModifyInt(const std::string& key, int value, std::optional<std::string> alias = std::nullopt);
  void Write(const std::string& key, Json value);
  // Writes the buffered values into the record, in the order they were first added.
  void Save();
  void Clear() { entries_.clear(); }

  std::function<void()> callback_init;
  std::function<void(const std::string& field, const Json& fieldValue, const std::string& alias, const Json& value)>
      callback_add;
  std::function<void()> callback_send;

 protected:
  virtual Json ReadRoot() const = 0;
  virtual void WriteRoot(const Json& root) = 0;

 private:
  struct Entry {
    std::string key;
    Json value;
    std::string alias;
    std::function<void()> callback;
  };

  Entry& EntryOf(const std::string& key);
  void Apply(const Entry& entry);

  std::string name_;
  std::vector<Entry> entries_;
};

template <class T>
class DataBufferPool final : public DataBuffer {
 public:
  using DataBuffer::DataBuffer;
  void SetRoot(T* root) { root_ = root; }

 private:
  Json ReadRoot() const override { return root_ ? Json(*root_) : Json(); }
  void WriteRoot(const Json& root) override { root.get_to(*root_); }

  T* root_ = nullptr;
};

}  // namespace foundation
