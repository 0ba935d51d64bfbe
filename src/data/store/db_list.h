#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/store/record.h"

namespace data {

// A view that edits one list field of a record in place and saves the whole list.
// Edits at an index outside the list do nothing.
template <class T>
class DBList {
 public:
  DBList(Record& record, std::string_view field, std::vector<T>& list) : record_(record), field_(field), list_(list) {}

  // The list itself; changes made through it are kept by the next save.
  std::vector<T>& Get() const { return list_; }
  int Count() const { return static_cast<int>(list_.size()); }
  const T& operator[](int index) const { return list_.at(static_cast<std::size_t>(index)); }
  bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
  auto begin() const { return list_.cbegin(); }
  auto end() const { return list_.cend(); }

  void Set(std::vector<T> list, bool save = true) {
    list_ = std::move(list);
    SaveIf(save);
  }
  void Set(int index, T value, bool save = true) {
    if (index < 0 || index >= Count()) return;
    list_[static_cast<std::size_t>(index)] = std::move(value);
    SaveIf(save);
  }
  void Add(T value, bool save = true) {
    list_.push_back(std::move(value));
    SaveIf(save);
  }
  // Removes the first equal element.
  void Remove(const T& value, bool save = true) {
    if (const auto found = std::find(begin(), end(), value); found != end()) list_.erase(found);
    SaveIf(save);
  }
  void RemoveAt(int index, bool save = true) { RemoveRange(index, 1, save); }
  void RemoveRange(int index, int count, bool save = true) {
    if (index < 0 || count < 0 || count > Count() - index) return;
    list_.erase(begin() + index, begin() + index + count);
    SaveIf(save);
  }
  void Clear(bool save = true) { Set(std::vector<T>(), save); }
  void Save() { record_.SaveField(field_); }

  // The list as JSON text.
  std::string ToString() const { return JsonText(CodecOf<std::vector<T>>(), &list_); }

 private:
  void SaveIf(bool save) {
    if (save) Save();
  }

  Record& record_;
  std::string_view field_;
  std::vector<T>& list_;
};

}  // namespace data
