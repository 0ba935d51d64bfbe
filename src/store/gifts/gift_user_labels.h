#pragma once
// The label values of a condition check, read by the label filters.
#include <map>
#include <optional>
#include <string>

#include "data/labels/user_labels.h"

namespace store {

class GiftUserLabels final : public data::IReadonlyUserLabels {
 public:
  const std::map<std::string, data::LabelValue>& Labels() const { return labels_; }
  // None when the label is absent.
  data::LabelValue GetLabel(const std::string& field) const override {
    const auto it = labels_.find(field);
    return it == labels_.end() ? data::LabelValue() : it->second;
  }
  void SetValue(const std::string& field, data::LabelValue value) { labels_[field] = std::move(value); }
  void Clear() { labels_.clear(); }

 private:
  std::map<std::string, data::LabelValue> labels_;
};

}  // namespace store
