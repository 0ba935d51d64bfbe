#pragma once
// A table: one row per line of "config/tables/<File>", keyed by the first column.
//
//   struct Revive {
//     CONFIG_FIELDS((int, Id), (data::IntMap, Rewards), (std::string, Title))
//   };
//   class ReviveConfig : public data::TableConfig<Revive, "Revive"> {};
#include <unordered_map>
#include <vector>

#include "data/config/config_base.h"

namespace data {

template <class Row, FileName File>
class TableConfig : public ConfigBase {
 public:
  using Key = std::decay_t<decltype(std::declval<Row>().FirstField())>;
  static constexpr std::string_view ConfigName = File.text;

  // The row with that key; a missing one is logged and gives null.
  const Row* GetRowData(const Key& key) const {
    const Row* row = FindRow(key);
    if (!row) LogMissingRow(ConfigName, key);
    return row;
  }
  // The same where a missing row is no error.
  const Row* FindRow(const Key& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &rows_[it->second];
  }
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  // In file order.
  const std::vector<Row>& Rows() const { return rows_; }

  void ParseConfigure(std::string_view text) override {
    rows_.clear();
    index_.clear();
    Row row;
    const auto addRow = [&] {
      if (!index_.emplace(row.FirstField(), rows_.size()).second) return false;
      rows_.push_back(std::move(row));
      return true;
    };
    ParseTable(
        ConfigName, text, row.Fields(), [&] { row = Row{}; }, addRow);
    PostProcess();
  }

 protected:
  // Runs after every parse; a subclass builds its derived look-ups here.
  virtual void PostProcess() {}

 private:
  std::vector<Row> rows_;
  std::unordered_map<Key, std::size_t> index_;
};

}  // namespace data
