#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace data {

// None, or the value of a label.
using LabelValue = std::variant<std::monostate, int, float, std::string>;

// The value as text; empty for none.
std::string LabelText(const LabelValue& value);

// A source of labels for filters.
class IReadonlyUserLabels {
 public:
  virtual ~IReadonlyUserLabels() = default;
  virtual LabelValue GetLabel(const std::string& field) const = 0;

  // Nothing when the label is absent, none or of another type.
  template <class T>
  std::optional<T> TryGetLabel(const std::string& field) const {
    const LabelValue value = GetLabel(field);
    const T* typed = std::get_if<T>(&value);
    return typed ? std::optional<T>(*typed) : std::nullopt;
  }
};

class UserLabels final : public IReadonlyUserLabels {
 public:
  LabelValue GetLabel(const std::string& field) const override;
  const std::map<std::string, LabelValue>& Labels() const { return labels_; }
  void SetValue(const std::string& field, LabelValue value) { labels_[field] = std::move(value); }
  void Clear() { labels_.clear(); }

 private:
  std::map<std::string, LabelValue> labels_;
};

}  // namespace data
